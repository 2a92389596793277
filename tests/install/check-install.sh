#!/usr/bin/env bash
# Checks what a user gets from `cmake --install` and from the .deb: the files and their places, the
# desktop entry, the metainfo, the icons, the man pages, the udev rule and the package's metadata.
#
# usage: check-install.sh BUILD_DIR
#   BUILD_DIR is a configured and built tree (Release, no sanitizers); its .deb (`make package`) is
#   checked too and must exist. Nothing is installed outside temporary directories.
# The checks pass their arguments to small `bash -c` snippets on purpose, hence the single quotes.
# shellcheck disable=SC2016,SC1003,SC2001
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
lint="$here/udev-rule-lint.sh"
build=${1:?usage: check-install.sh BUILD_DIR}
build=$(cd "$build" && pwd)

app_id=io.github.vexil8k.VexilConfig
rule_name=70-vexil8k.rules
icon_sizes=(16 22 24 32 48 64 128 256 512)
programs_known=(vexil-config vexilctl)

failures=0
checks=0
pass() {
    checks=$((checks + 1))
    echo "ok   $*"
}
fail() {
    checks=$((checks + 1))
    failures=$((failures + 1))
    echo "FAIL $*"
}
# check DESCRIPTION COMMAND...: the command's status decides; its output is shown only on failure.
check() {
    local what=$1 out
    shift
    if out=$("$@" 2>&1); then
        pass "$what"
    else
        fail "$what"
        [[ -n "$out" ]] && sed 's/^/     | /' <<<"$out"
    fi
}

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
vendor_id=$(cache_value VEXIL_VENDOR_ID)
source_dir=$(cache_value CMAKE_HOME_DIRECTORY)
rules_dir=$(cache_value VEXIL_UDEV_RULES_DIR)
lib_dir=$(cache_value CMAKE_INSTALL_LIBDIR)
# The rate check's plots module, as vexil-config finds it from its own directory.
plots_from_bin=$(cache_value VEXIL_RATEPLOTS_FROM_BINDIR)
[[ -n "$version" && -n "$vendor_id" && -n "$source_dir" && -n "$rules_dir" && -n "$lib_dir" && -n "$plots_from_bin" ]] || {
    echo "$build is not a configured build tree of this project" >&2
    exit 2
}
# udev compares ATTRS{idVendor} as text: four lower-case hex digits, zero-padded.
vid_udev=$(printf '%04x' "$((vendor_id))")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- the linter itself: it must refuse broken rules and accept udev's own ------------------------------
bad_rules=(
    'KERNEL="hidraw*", TAG+="uaccess"'                           # assignment where a match is meant
    'KERNEL=="hidraw*", ATTRS{idVendor}==3a7e, TAG+="uaccess"'    # value without quotes
    'KERNEL=="hidraw*", ATRS{idVendor}=="3a7e", TAG+="uaccess"'   # misspelt key
    'KERNEL=="hidraw*", ATTRS=="3a7e", TAG+="uaccess"'            # ATTRS without attribute
    'KERNEL{x}=="hidraw*", TAG+="uaccess"'                        # attribute on a key that takes none
    'KERNEL=="hidraw*", MODE+="0666"'                             # += on a single-valued key
    'KERNEL=="hidraw*", MODE="rw-rw-rw-"'                         # mode not in octal
    'KERNEL=="hidraw*", TAG+="uaccess'                            # unterminated value
    'KERNEL=="hidraw*" TAG+="uaccess"x'                           # garbage after a value
    'KERNEL=="hidraw*", TAG-="uaccess", ENV{X}-="y"'              # -= where udev refuses it
    'KERNEL=="hidraw*", IMPORT{nothing}="x"'                      # unknown import type
    'KERNEL=="hidraw*", \'                                        # continuation into nothing
)
for rule in "${bad_rules[@]}"; do
    printf '%s\n' "$rule" >"$work/bad.rules"
    if "$lint" "$work/bad.rules" >/dev/null 2>&1; then
        fail "rule linter refuses: $rule"
    else
        pass "rule linter refuses: $rule"
    fi
done
printf '%s\n' '# comment' '' 'SUBSYSTEM=="hidraw", \' '  ATTRS{idVendor}=="3a7e" , TAG+="uaccess",RUN{builtin}+="uaccess"' \
    'ACTION!="remove", ENV{ID_X}="1", GOTO="end"' 'LABEL="end"' >"$work/good.rules"
check "rule linter accepts comments, continuations and spacing" "$lint" "$work/good.rules"
udev_dir=$(pkg-config --variable=udevdir udev 2>/dev/null)
shopt -s nullglob
system_rules=("${udev_dir:-/usr/lib/udev}"/rules.d/*.rules)
shopt -u nullglob
has_verify=no
udevadm verify --help >/dev/null 2>&1 && has_verify=yes
# Where the linter stands in for `udevadm verify`, it must not refuse what this udev accepts. (A newer udev
# may know syntax the linter does not; there verify does the real work.)
if [[ $has_verify == no && ${#system_rules[@]} -gt 0 ]]; then
    check "rule linter accepts all ${#system_rules[@]} rule files of this system's udev" "$lint" "${system_rules[@]}"
fi

# --- cmake --install into a staging directory -------------------------------------------------------
stage="$work/stage"
check "cmake --install --prefix /usr into DESTDIR" env DESTDIR="$stage" cmake --install "$build" --prefix /usr
usr="$stage/usr"

installed_programs=()
for p in "${programs_known[@]}"; do
    [[ -e "$usr/bin/$p" ]] && installed_programs+=("$p")
done
expected=("$rules_dir/$rule_name" "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    "/usr/share/doc/vexil-config/copyright" "/usr/share/doc/vexil-config/changelog.gz")
for size in "${icon_sizes[@]}"; do
    expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for p in "${installed_programs[@]}"; do
    expected+=("/usr/bin/$p" "/usr/share/man/man1/$p.1.gz")
done
plots_module="/usr/$lib_dir/vexil-config/libvexil_rateplots.so"
expected+=("$plots_module")
# vexilctl's bash completion, where bash-completion looks for the command's completion.
completions_dir=$(pkg-config --variable=completionsdir bash-completion 2>/dev/null || true)
completions_dir=${completions_dir:-/usr/share/bash-completion/completions}
[[ -e "$usr/bin/vexilctl" ]] && expected+=("$completions_dir/vexilctl")
(cd "$stage" && find . -type f -o -type l | sed 's/^\.//' | sort) >"$work/installed.txt"
printf '%s\n' "${expected[@]}" | sort >"$work/expected.txt"
check "installed files are exactly the expected ones" diff -u "$work/expected.txt" "$work/installed.txt"
check "vexil-config is installed" test -x "$usr/bin/vexil-config"
if [[ -e "$usr/bin/vexilctl" ]]; then
    check "the installed bash completion completes vexilctl's commands" bash --norc -c \
        'source "$1" && COMP_WORDS=(vexilctl pro) && COMP_CWORD=1 && _vexilctl && [[ "${COMPREPLY[*]}" == profile ]]' \
        _ "$stage$completions_dir/vexilctl"
fi

check "installed vexil-config runs and reports version $version" \
    bash -c '[[ "$("$1" --version)" == "vexil-config $2" ]]' _ "$usr/bin/vexil-config" "$version"

# --- the rate check's plots: a module vexil-config loads when the check first opens -----------------------
# The program looks for it at a path relative to its own directory; it carries that path, and under each
# prefix the module sits there, loads with the libraries of this system and has the program's entry point.
check "vexil-config looks for the plots module at $plots_from_bin from its own directory" \
    grep -qaF "$plots_from_bin" "$usr/bin/vexil-config"
check "the plots module sits where the installed vexil-config looks ($plots_from_bin)" \
    test -f "$usr/bin/$plots_from_bin"
check "the plots module finds every library it needs" \
    bash -c 'out=$(ldd "$1") && ! grep -q "not found" <<<"$out" || { echo "$out"; false; }' _ "$stage$plots_module"
check "the plots module links Qt Charts, vexil-config does not" \
    bash -c 'ldd "$1" | grep -q libQt6Charts && ! ldd "$2" | grep -q libQt6Charts' _ "$stage$plots_module" "$usr/bin/vexil-config"
check "the plots module has the window's entry point" \
    bash -c 'nm -D --defined-only "$1" | grep -qw "vexil_create_rate_plots_v[0-9]*"' _ "$stage$plots_module"

# Every file except the udev rule follows the prefix: with another prefix nothing lands in /usr.
check "cmake --install --prefix /opt/vexil into DESTDIR" \
    env DESTDIR="$work/opt-stage" cmake --install "$build" --prefix /opt/vexil
outside=$(cd "$work/opt-stage" && find . -type f | sed 's/^\.//' | grep -v "^/opt/vexil/" | grep -vx "$rules_dir/$rule_name")
check "with --prefix /opt/vexil only the udev rule is outside the prefix" test -z "$outside"
check "with --prefix /opt/vexil the plots module sits where vexil-config looks" \
    test -f "$work/opt-stage/opt/vexil/bin/$plots_from_bin"

# --- udev rule ------------------------------------------------------------------------------------
rule="$stage$rules_dir/$rule_name"
check "udev rule parses ($lint)" "$lint" "$rule"
if [[ $has_verify == yes ]]; then
    check "udevadm verify accepts the rule" udevadm verify --resolve-names=never "$rule"
else
    echo "note this udevadm has no 'verify' (systemd < 254): the parse test above stands in for it"
fi
if [[ -n "$udev_dir" ]]; then
    check "rule goes to the rules directory pkg-config names ($udev_dir/rules.d)" test "$rules_dir" = "$udev_dir/rules.d"
fi
check "rule name sorts before 73-seat-late.rules, where uaccess becomes an ACL" \
    bash -c '[[ "$1" < 73-seat-late.rules ]]' _ "$rule_name"
rule_text=$(grep -v '^[[:space:]]*#' "$rule")
for want in 'KERNEL=="hidraw\*"' "ATTRS\{idVendor\}==\"$vid_udev\"" 'ATTRS\{idProduct\}=="1980"' 'TAG\+="uaccess"'; do
    check "rule has $want" grep -Eq "(^|[ ,])$want([ ,]|$)" <<<"$rule_text"
done
check "rule sets no MODE, GROUP or OWNER" bash -c '! grep -Eq "(^|[ ,])(MODE|GROUP|OWNER)[:+]?=" <<<"$1"' _ "$rule_text"

# --- desktop entry --------------------------------------------------------------------------------
desktop="$usr/share/applications/$app_id.desktop"
# SingleMainWindow is a key of version 1.5 of the desktop entry format; a validator that knows only an older
# version (desktop-file-utils before 0.27, Debian 12's among them) calls it an unknown extension. There that
# one complaint is set aside and everything else must still pass. The validator's help names the version it
# knows ("... according to the Desktop Entry <standard> 1.4.").
validator_help=$(desktop-file-validate --help 2>&1)
if grep -qiE 'according to the Desktop Entry [a-z]+ 1\.[0-4]([^0-9]|$)' <<<"$validator_help"; then
    echo "note this desktop-file-validate knows the desktop entry format up to 1.4: its complaint about SingleMainWindow (1.5) is set aside"
    check "desktop-file-validate accepts the desktop entry" \
        bash -c 'out=$(desktop-file-validate "$1" 2>&1); rest=$(grep -v "key \"SingleMainWindow\" in group \"Desktop Entry\", but keys extending the format" <<<"$out"); [[ -z "$rest" ]] || { echo "$rest"; false; }' \
        _ "$desktop"
else
    check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
fi
check "desktop entry says the program has a single main window" grep -qx 'SingleMainWindow=true' "$desktop"
desktop_key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
exec_cmd=$(desktop_key Exec)
check "desktop Exec ($exec_cmd) is an installed program" test -x "$usr/bin/${exec_cmd%% *}"
check "desktop Icon is the application id" test "$(desktop_key Icon)" = "$app_id"
check "desktop entry has the action \"Start in the tray\", which runs vexil-config --tray" \
    bash -c 'sed -n "/^\[Desktop Action tray\]/,/^\[/p" "$1" | grep -qx "Name=Start in the tray" &&
             sed -n "/^\[Desktop Action tray\]/,/^\[/p" "$1" | grep -qx "Exec=vexil-config --tray" &&
             grep -qx "Actions=tray;" "$1"' _ "$desktop"
# Every language the programs speak names and describes the tool in the menu too.
languages=$(cd "$source_dir/res/translations" && ls vexil_*.ts | sed 's/^vexil_//; s/\.ts$//' | tr '\n' ' ')
for lang in $languages; do
    check "desktop entry has a name, a generic name, a comment and the tray action in $lang" \
        bash -c 'for key in Name GenericName Comment; do grep -q "^$key\[$2\]=." "$1" || exit 1; done
                 sed -n "/^\[Desktop Action tray\]/,/^\[/p" "$1" | grep -q "^Name\[$2\]=."' _ "$desktop" "$lang"
done

# --- metainfo -------------------------------------------------------------------------------------
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
check "appstreamcli validate --no-net accepts the metainfo" appstreamcli validate --no-net "$metainfo"
xpath() { xmllint --xpath "$1" "$metainfo" 2>/dev/null; }
for lang in $languages; do
    check "metainfo has a name and a summary in $lang" \
        test -n "$(xpath "string(/component/name[@xml:lang='$lang'])")" -a \
        -n "$(xpath "string(/component/summary[@xml:lang='$lang'])")"
done
check "metainfo id is the application id" test "$(xpath 'string(/component/id)')" = "$app_id"
check "metainfo launches the installed desktop entry" \
    test "$(xpath 'string(/component/launchable[@type="desktop-id"])')" = "$app_id.desktop"
check "metainfo's newest release is the program's version ($version)" \
    test "$(xpath 'string(/component/releases/release[1]/@version)')" = "$version"
# A window greyed out for want of access is the commonest trouble: every entry point leads to the doctor.
check "metainfo's description leads to vexilctl doctor" \
    bash -c '[[ "$1" == *"vexilctl doctor"* ]]' _ "$(xpath 'string(/component/description)')"
check "metainfo modalias carries the configured vendor id" \
    test "$(xpath 'string(/component/provides/modalias)')" = "usb:v${vid_udev^^}p1980d*"

# --- icons ----------------------------------------------------------------------------------------
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in "${icon_sizes[@]}"; do
    png="$usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    [[ -f "$png" ]] || continue
    check "icon ${size}x$size is a PNG of that size" \
        bash -c '[[ "$(head -c8 "$1" | od -An -tx1 | tr -d " \n")" == 89504e470d0a1a0a && "$2" == "$3" ]]' \
        _ "$png" "$(png_size "$png")" "${size}x$size"
done
check "scalable icon is the SVG the window icon comes from" \
    cmp "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" "$source_dir/res/vexil.svg"

# --- man pages ------------------------------------------------------------------------------------
for p in "${installed_programs[@]}"; do
    page="$usr/share/man/man1/$p.1.gz"
    [[ -f "$page" ]] || continue
    gzip -dc "$page" >"$work/$p.1" 2>/dev/null
    check "man page $p.1 renders without groff warnings" \
        bash -c 'out=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$1" 2>&1) && [[ -z "$out" ]] || { echo "$out"; false; }' \
        _ "$work/$p.1"
    check "man page $p.1 names the program" grep -q "^$p \\\\- " "$work/$p.1"
    check "man page $p.1 carries version $version in .TH" grep -Eq "^\\.TH [^ ]+ 1 \"[^\"]+\" \"$p $version\" " "$work/$p.1"
    if [[ $p == vexil-config ]]; then
        check "man page $p.1 leads to vexilctl doctor (NOTES) and vexilctl(1) (SEE ALSO)" \
            bash -c 'sed -n "/^\.SH NOTES/,/^\.SH /p" "$1" | grep -q "vexilctl doctor" &&
                     sed -n "/^\.SH SEE ALSO/,\$p" "$1" | grep -q "^\.BR vexilctl (1)"' _ "$work/$p.1"
        check "$p --help leads to vexilctl doctor" bash -c '"$1" --help | grep -q "vexilctl doctor"' _ "$usr/bin/$p"
    fi
    # Every long option the program's --help lists is documented in its man page.
    options=$("$usr/bin/$p" --help 2>/dev/null | grep -oE -- '--[a-z][a-z-]*' | sort -u)
    check "$p --help lists options" test -n "$options"
    for option in $options; do
        check "man page $p.1 documents $option" grep -qF -- "${option//-/\\-}" "$work/$p.1"
    done
done

# --- the .deb -------------------------------------------------------------------------------------
deb="$build/vexil-config_${version}_$(dpkg --print-architecture).deb"
if [[ ! -f "$deb" ]]; then
    fail "package $deb exists (run make package)"
else
    pass "package $(basename "$deb") exists"
    field() { dpkg-deb -f "$deb" "$1"; }
    check "package name and version" test "$(field Package) $(field Version)" = "vexil-config $version"
    # A version bump needs its changelog entry: the newest one names the version the package carries.
    check "changelog's newest entry is version $version" \
        bash -c 'dpkg-parsechangelog -l "$1" -S Version | grep -qx "$2"' _ "$source_dir/res/debian/changelog" "$version"
    # Debian's own package checker: no error and no warning (it says it prefers not to run as root).
    check "lintian finds no error or warning" lintian --fail-on error,warning "$deb"
    # The package holds exactly what cmake --install puts under /usr.
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's/^\.//' | sort >"$work/deb.txt"
    check "package holds exactly the installed files" diff -u "$work/installed.txt" "$work/deb.txt"
    depends=$(field Depends)
    echo "     Depends: $depends"
    dep_names=" $(sed -E 's/\([^)]*\)//g; s/[,|]/ /g' <<<"$depends" | tr -s ' ') "
    check "package depends on the Qt platform plugins" grep -q ' qt6-qpa-plugins ' <<<"$dep_names"
    # Only the plots module links Qt Charts: dpkg-shlibdeps finds it there.
    check "package depends on Qt Charts (the rate check's plots)" grep -q ' libqt6charts6 ' <<<"$dep_names"
    check "package depends on no -dev package" bash -c '! grep -Eq -- "-dev( |$)" <<<"$1"' _ "$dep_names"
    # Every library the programs and the plots module link directly comes from a package the .deb depends
    # on (the libraries those pull in are their packages' business).
    dpkg-deb -x "$deb" "$work/deb-root"
    binaries=()
    for p in "${installed_programs[@]}"; do
        binaries+=("usr/bin/$p")
    done
    binaries+=("${plots_module#/}")
    for b in "${binaries[@]}"; do
        binary="$work/deb-root/$b"
        p=$(basename "$b")
        needed=$(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }')
        check "$p: dynamic section lists the libraries it needs" test -n "$needed"
        resolved=$(ldd "$binary")
        for lib in $needed; do
            path=$(awk -v lib="$lib" '$1 == lib && $2 == "=>" && $3 ~ /^\// { print $3 }' <<<"$resolved")
            owner=""
            if [[ -n "$path" ]]; then
                for candidate in "$path" "$(readlink -f "$path")" "${path#/usr}" "/usr$path"; do
                    owner=$(dpkg -S "$candidate" 2>/dev/null | head -n1 | cut -d: -f1)
                    [[ -n "$owner" ]] && break
                done
            fi
            if [[ -z "$owner" ]]; then
                fail "$p links $lib, which no Debian package provides here (${path:-not found})"
            else
                check "$p links $lib: package depends on $owner" grep -q " $owner " <<<"$dep_names"
            fi
        done
    done
    dpkg-deb -e "$deb" "$work/control"
    for script in postinst postrm; do
        check "package $script is executable and valid sh" bash -c '[[ -x "$1" ]] && sh -n "$1"' _ "$work/control/$script"
    done
    check "postinst reloads udev rules and triggers hidraw" \
        bash -c 'grep -q "udevadm control --reload" "$1" && grep -q "udevadm trigger --subsystem-match=hidraw" "$1"' \
        _ "$work/control/postinst"
    # Inside a chroot or a container udevadm fails or udevd is absent: the install must still succeed.
    mkdir -p "$work/fakebin"
    printf '#!/bin/sh\necho "$@" >>"%s"\nexit 1\n' "$work/udevadm-calls" >"$work/fakebin/udevadm"
    chmod +x "$work/fakebin/udevadm"
    for script in postinst postrm; do
        arg=configure
        [[ $script == postrm ]] && arg=remove
        check "$script $arg succeeds when udevadm fails" env PATH="$work/fakebin:$PATH" sh "$work/control/$script" "$arg"
        check "$script $arg succeeds without udevadm" env PATH="$work/nothing" /bin/sh "$work/control/$script" "$arg"
    done
fi

# --- the vendor id reaches the rule and the metainfo from the one build setting -------------------------
check "configure with another vendor id (0x4D)" cmake -S "$source_dir" -B "$work/vid-build" -G Ninja \
    -DVEXIL_VENDOR_ID=0x4D -DVEXIL_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
if [[ -f "$work/vid-build/$rule_name" ]]; then
    check "rule for vendor 0x4D matches idVendor 004d" grep -q 'ATTRS{idVendor}=="004d"' "$work/vid-build/$rule_name"
    check "metainfo for vendor 0x4D names usb:v004Dp1980d*" \
        grep -qF '<modalias>usb:v004Dp1980d*</modalias>' "$work/vid-build/$app_id.metainfo.xml"
fi

echo
if [[ $failures -ne 0 ]]; then
    echo "check-install: $failures of $checks checks FAILED"
    exit 1
fi
echo "check-install: all $checks checks passed"
