#!/usr/bin/env bash
# vexil-config on a Wayland desktop: Qt's wayland platform plugin against weston's headless compositor.
# The window must load the (simulated) mouse, put its surface on the compositor and close cleanly when
# the session sends SIGTERM. Usage: wayland-start.sh PATH/TO/vexil-config
set -euo pipefail

app=$1
title="Morvane Vexil 8k v2 Configuration Tool"

fail() {
    echo "FAIL: $*" >&2
    for f in "$work/weston.log" "$work/app.err"; do
        [ -s "$f" ] && { echo "--- last lines of $(basename "$f"):" >&2; tail -n 25 "$f" >&2; }
    done
    exit 1
}

command -v weston >/dev/null || { echo "FAIL: weston is not installed (make deps installs it)" >&2; exit 1; }
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
    [ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit 2>/dev/null)" ] ||
    { echo "FAIL: Qt's wayland platform plugin is not installed (make deps installs qt6-wayland)" >&2; exit 1; }

work=$(mktemp -d)
weston_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill -TERM "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A runtime directory of our own, as a login session has; the single-instance lock lands there too.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=vexil-test-$$
weston --no-config --backend=headless-backend.so --socket="$socket" --idle-time=0 --log="$work/weston.log" &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start"
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston's socket did not appear"

# No X server to fall back to: the window is on Wayland or nowhere. WAYLAND_DEBUG lets us follow what the
# window asks of the compositor.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$app" --simulate="$work/memory.bin" --verbose >"$work/app.out" 2>"$work/app.err" &
app_pid=$!

# The main window's surface: the toplevel with our title, its xdg_surface, and that one's wl_surface.
main_surface() {
    local toplevel xdg
    toplevel=$(grep -oE "xdg_toplevel@[0-9]+\.set_title\(\"$title\"\)" "$work/app.err" | head -n1 | grep -oE '@[0-9]+' || true)
    [ -n "$toplevel" ] || return 1
    xdg=$(grep -oE "xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel$toplevel\)" "$work/app.err" | head -n1 |
        grep -oE '^xdg_surface@[0-9]+' | grep -oE '@[0-9]+' || true)
    [ -n "$xdg" ] || return 1
    grep -oE "get_xdg_surface\(new id xdg_surface$xdg, wl_surface@[0-9]+\)" "$work/app.err" | head -n1 |
        grep -oE 'wl_surface@[0-9]+'
}

loaded=no
shown=no
for _ in $(seq 600); do
    kill -0 "$app_pid" 2>/dev/null || fail "vexil-config ended before its window was shown"
    # The configuration is loaded once the 1041-byte read has come back whole.
    grep -qE '\] get  len=1041 1041 bytes' "$work/app.err" && loaded=yes
    if surface=$(main_surface); then
        # Shown: the compositor configured the toplevel, and a drawn buffer was attached and committed.
        grep -qE "^\[[ 0-9.]+\] +-> $surface\.attach\(wl_buffer@" "$work/app.err" &&
            grep -qE "^\[[ 0-9.]+\] +-> $surface\.commit\(\)" "$work/app.err" &&
            grep -qE "^\[[ 0-9.]+\] +xdg_surface@[0-9]+\.configure\(" "$work/app.err" && shown=yes
    fi
    [ $loaded = yes ] && [ $shown = yes ] && break
    sleep 0.1
done
[ $loaded = yes ] || fail "the configuration was not read from the simulated mouse"
[ $shown = yes ] || fail "the main window's surface never got a drawn buffer"
grep -q 'set_app_id("io.github.vexil8k.VexilConfig")' "$work/app.err" ||
    fail "the window does not name its desktop entry (the compositor could not find its icon)"

# A session ending sends SIGTERM: the window closes as its close button does and the program ends with 0.
kill -TERM "$app_pid"
status=""
for _ in $(seq 200); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        status=0
        wait "$app_pid" || status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "vexil-config did not end within 20 s of SIGTERM"
app_pid=""
[ "$status" -eq 0 ] || fail "vexil-config ended with $status after SIGTERM (143 means it died of the signal)"
if grep -nE 'AddressSanitizer|LeakSanitizer|runtime error:|QWaylandDisplay|Could not load the Qt platform plugin|wl_display@1\.error' \
    "$work/app.err" >&2; then
    fail "vexil-config reported the lines above"
fi
surface=$(main_surface)
grep -qE "^\[[ 0-9.]+\] +-> $surface\.destroy\(\)" "$work/app.err" ||
    fail "the main window's surface was not destroyed on the way out"
echo "ok: loaded, shown on $surface under weston, closed with 0 after SIGTERM"
