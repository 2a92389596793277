#!/bin/sh
# under-umockdev.sh WRAPPER PROGRAM [ARGUMENTS]
# Runs a test program under umockdev's preload library (through WRAPPER, umockdev-wrapper), which then
# comes before the sanitizer runtime in the library order: AddressSanitizer has to be told that this is on
# purpose. Children inherit both.
wrapper=$1
shift
ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export ASAN_OPTIONS
exec "$wrapper" "$@"
