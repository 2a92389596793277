#!/usr/bin/env bash
# Renders each man page as `man` does for a reader and fails on any warning groff or man prints, and on a
# page whose .TH line does not carry the program's version.
#
# usage: man-warnings.sh VERSION PAGE...
set -uo pipefail

version=${1:?usage: man-warnings.sh VERSION PAGE...}
shift
[[ $# -gt 0 ]] || {
    echo "no man page given" >&2
    exit 2
}
status=0
for page in "$@"; do
    name=$(basename "$page" .1)
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat PAGER=cat man --warnings -l "$page" 2>&1 >/dev/null)
    if [[ -n "$warnings" ]]; then
        echo "FAIL $page: man --warnings printed:"
        sed 's/^/     | /' <<<"$warnings"
        status=1
    else
        echo "ok   $page renders without warnings"
    fi
    # .TH NAME SECTION DATE SOURCE MANUAL: the source names the program and its version.
    if grep -Eq "^\.TH [^ ]+ 1 \"[^\"]+\" \"$name $version\" " "$page"; then
        echo "ok   $page carries version $version in .TH"
    else
        echo "FAIL $page: .TH does not name \"$name $version\": $(grep '^\.TH' "$page")"
        status=1
    fi
done
exit $status
