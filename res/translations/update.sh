#!/usr/bin/env bash
# Brings the translations up to date with the source: every text the code marks for translation is in every
# res/translations/vexil_<language>.ts (new ones unfinished), and texts the code no longer has are dropped.
#   update.sh           update the .ts files in place (`make translations`)
#   update.sh --check   change nothing; fail, showing the difference, when a .ts is not what update.sh writes
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
readonly folders="app cli controls device hotplug l10n motion options pages profiles ratecheck rules sim tray"

update() { # the .ts files to write
    # Translated() and TextToTranslate() are the Qt-free twins of QCoreApplication::translate and
    # QT_TRANSLATE_NOOP (device/UiText.h). No line numbers: a change of code would otherwise rewrite every file.
    (cd "$root" && "$lupdate" -silent -I . -tr-function-alias translate+=Translated,QT_TRANSLATE_NOOP+=TextToTranslate \
        -locations none -no-obsolete \
        -source-language en $folders -ts "$@")
}

if [[ ${1:-} != --check ]]; then
    update "$root"/res/translations/vexil_*.ts
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/res/translations/vexil_*.ts "$work"/
update "$work"/vexil_*.ts
status=0
for ts in "$root"/res/translations/vexil_*.ts; do
    if ! diff -u "$ts" "$work/$(basename "$ts")" >"$work/diff"; then
        echo "${ts#"$root"/} is not up to date with the source ('make translations' updates it):"
        head -40 "$work/diff"
        status=1
    fi
done
exit $status
