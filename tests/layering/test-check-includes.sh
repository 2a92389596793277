#!/usr/bin/env bash
# The include check must catch what it is for: runs it on small planted trees and on the real one.
# Usage: test-check-includes.sh PROJECT_ROOT
set -uo pipefail

root=${1:?usage: test-check-includes.sh PROJECT_ROOT}
check="$(dirname "${BASH_SOURCE[0]}")/check-includes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

cat >"$work/layers.txt" <<'TABLE'
device:
controls:
pages:    controls device
TABLE

# name | file to plant | its text | expected exit code | text the report must contain
cases=(
    "allowed edge|pages/Page.cpp|#include \"controls/Label.h\"|0|follows the layering"
    "upward include|controls/Label.cpp|#include \"pages/Page.h\"|1|controls/ includes \"pages/Page.h\""
    "unlisted folder|pages/Page.cpp|#include \"app/Window.h\"|1|pages/ includes \"app/Window.h\""
    "include without module|pages/Page.cpp|#include \"Label.h\"|1|names no module"
    "Qt in a Qt-free folder|device/Link.cpp|#include <QString>|1|device/ is Qt-free but includes <QString>"
    "Qt where Qt is fine|pages/Page.cpp|#include <QWidget>|0|follows the layering"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name file text code expected <<<"$entry"
    tree="$work/tree"
    rm -rf "$tree"
    mkdir -p "$tree/device" "$tree/controls" "$tree/pages"
    printf '%s\n' '#include "device/Link.h"' >"$tree/pages/Other.cpp"
    printf '%s\n' "$text" >>"$tree/$file"
    output=$(bash "$check" "$tree" "$work/layers.txt" 2>&1)
    status=$?
    if [[ $status != "$code" || $output != *"$expected"* ]]; then
        echo "FAIL $name: exit $status (expected $code), output:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
done

if ! bash "$check" "$root"; then
    echo "FAIL the project's own tree breaks the layering"
    failures=$((failures + 1))
fi
exit $((failures > 0))
