#!/bin/sh
# Runs a test program under umockdev's preload library, which then comes before the sanitizer runtime in
# the library order: AddressSanitizer has to be told that this is on purpose. Children inherit both.
ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export ASAN_OPTIONS
exec umockdev-wrapper "$@"
