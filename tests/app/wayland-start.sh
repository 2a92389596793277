#!/usr/bin/env bash
# vexil-config on a Wayland desktop: Qt's wayland platform plugin against weston.
# The window must load the (simulated) mouse, put its surface on the compositor and close cleanly when
# the session sends SIGTERM.
# Usage: wayland-start.sh [--seat] PATH/TO/vexil-config
#   (default)  weston's headless backend: no input devices at all.
#   --seat     weston's X11 backend inside a virtual X server, which gives the compositor a pointer; the
#              window is then also dragged by an empty part of its surface, which must ask the compositor
#              to move it (xdg_toplevel.move), as dragging a title bar does.
set -euo pipefail

seat=no
if [ "${1:-}" = --seat ]; then
    seat=yes
    shift
fi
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
if [ $seat = yes ]; then
    for tool in Xvfb xdotool; do
        command -v $tool >/dev/null || { echo "FAIL: $tool is not installed (make deps installs it)" >&2; exit 1; }
    done
fi
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
    [ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit 2>/dev/null)" ] ||
    { echo "FAIL: Qt's wayland platform plugin is not installed (make deps installs qt6-wayland)" >&2; exit 1; }

work=$(mktemp -d)
weston_pid=""
app_pid=""
x_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill -TERM "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null || true
    [ -n "$x_pid" ] && kill -TERM "$x_pid" 2>/dev/null && wait "$x_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A runtime directory of our own, as a login session has; the single-instance lock lands there too.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=vexil-test-$$
if [ $seat = yes ]; then
    # A display number of the server's own choosing, so that parallel runs never meet.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1200x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    x_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=:$(head -n1 "$work/display")
    # Without a window manager weston's own window sits at the screen's origin: compositor coordinates are
    # X coordinates.
    weston --no-config --backend=x11-backend.so --width=1200 --height=900 --socket="$socket" --idle-time=0 \
        --log="$work/weston.log" &
else
    weston --no-config --backend=headless-backend.so --socket="$socket" --idle-time=0 --log="$work/weston.log" &
fi
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start"
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston's socket did not appear"

# No X server to fall back to: the window is on Wayland or nowhere. WAYLAND_DEBUG lets us follow what the
# window asks of the compositor.
# The window draws with the CPU into shared-memory buffers. Left to itself, Qt's wayland plugin also loads
# Mesa's EGL driver (swrast_dri.so where no GPU is) for OpenGL windows it never makes; that driver keeps an
# allocation for the life of the process, and once it is unloaded at exit LeakSanitizer can no longer name
# the library it came from, so no suppression can cover it. Without a client buffer integration the driver
# is never loaded.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
    WAYLAND_DEBUG=client \
    "$app" --simulate="$work/memory.bin" --verbose >"$work/app.out" 2>"$work/app.err" &
app_pid=$!

# Whether the window's log has a line matching an extended regex after line $1. grep -c reads to the end:
# `grep -q` would stop at the first match, and tail, still writing, would die of SIGPIPE, which pipefail
# turns into "no match".
logged_since() {
    tail -n +"$(($1 + 1))" "$work/app.err" | grep -cE -- "$2" >/dev/null
}

# The main window's objects: the toplevel with our title (toplevel=@N), its xdg_surface (xdg=@N) and that
# one's wl_surface (surface=wl_surface@N). Every check below names them, so that another surface of the
# program (a popup, a tooltip) cannot stand in for the window. grep -m1 rather than `| head -n1`, for the
# same reason as above.
main_window() {
    toplevel=$(grep -m1 -oE "xdg_toplevel@[0-9]+\.set_title\(\"$title\"\)" "$work/app.err" | grep -oE '@[0-9]+' || true)
    [ -n "$toplevel" ] || return 1
    xdg=$(grep -m1 -oE "xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel$toplevel\)" "$work/app.err" |
        grep -oE '^xdg_surface@[0-9]+' | grep -oE '@[0-9]+' || true)
    [ -n "$xdg" ] || return 1
    surface=$(grep -m1 -oE "get_xdg_surface\(new id xdg_surface$xdg, wl_surface@[0-9]+\)" "$work/app.err" |
        grep -oE 'wl_surface@[0-9]+' || true)
    [ -n "$surface" ]
}

loaded=no
shown=no
for _ in $(seq 600); do
    kill -0 "$app_pid" 2>/dev/null || fail "vexil-config ended before its window was shown"
    # The configuration is loaded once the 1041-byte read has come back whole.
    grep -qE '\] get  len=1041 1041 bytes' "$work/app.err" && loaded=yes
    if main_window; then
        # Shown: the compositor configured the main window's surface, and a drawn buffer was attached to it
        # and committed.
        logged_since 0 "^\[[ 0-9.]+\] +-> $surface\.attach\(wl_buffer@" &&
            logged_since 0 "^\[[ 0-9.]+\] +-> $surface\.commit\(\)" &&
            logged_since 0 "^\[[ 0-9.]+\] +xdg_surface$xdg\.configure\(" && shown=yes
    fi
    [ $loaded = yes ] && [ $shown = yes ] && break
    sleep 0.1
done
[ $loaded = yes ] || fail "the configuration was not read from the simulated mouse"
[ $shown = yes ] || fail "the main window's surface never got a drawn buffer"
logged_since 0 "xdg_toplevel$toplevel\.set_app_id\(\"io\.github\.vexil8k\.VexilConfig\"\)" ||
    fail "the window does not name its desktop entry (the compositor could not find its icon)"

if [ $seat = yes ]; then
    # Where the window is: the compositor places it, and tells the client only the pointer's position on
    # its surface. So walk the pointer over the screen until it enters the main surface, then take the
    # surface's origin from two small moves inside it: the two positions the client is told must lie exactly
    # as far apart as the moves (an event late on a busy machine could otherwise be taken for the wrong
    # spot).
    last_motion() {
        tail -n +"$(($1 + 1))" "$work/app.err" | grep -oE "wl_pointer@[0-9]+\.motion\([0-9]+, [0-9.-]+, [0-9.-]+\)" |
            tail -n1 | sed -E 's/.*, ([0-9-]+)[0-9.]*, ([0-9-]+)[0-9.]*\)$/\1 \2/' || true
    }
    # The pointer's position on the surface after a move: waited for as long as a busy machine takes to
    # pass the move on (empty when none came: the pointer is not on the main surface).
    motion_after() {
        local at=""
        for _ in $(seq 50); do
            at=$(last_motion "$1")
            [ -n "$at" ] && break
            sleep 0.1
        done
        echo "$at"
    }
    walk_start=$(wc -l <"$work/app.err")
    inside=""
    for y in $(seq 450 -120 30) $(seq 570 120 870); do
        for x in $(seq 600 -120 40) $(seq 720 120 1160); do
            xdotool mousemove "$x" "$y"
            sleep 0.1
            if logged_since "$walk_start" "wl_pointer@[0-9]+\.enter\([0-9]+, $surface, "; then
                inside="$x $y"
                break 2
            fi
        done
    done
    [ -n "$inside" ] || fail "the pointer never entered the main window"
    read -r ix iy <<<"$inside"
    origin=""
    for attempt in 1 2 3 4 5 6 7 8; do
        mx=$((ix + 2 * attempt))
        my=$((iy + 2 * attempt))
        mark=$(wc -l <"$work/app.err")
        xdotool mousemove "$mx" "$my"
        first=$(motion_after "$mark")
        mark=$(wc -l <"$work/app.err")
        xdotool mousemove "$((mx + 5))" "$((my + 5))"
        second=$(motion_after "$mark")
        [ -n "$first" ] && [ -n "$second" ] || continue
        read -r lx1 ly1 <<<"$first"
        read -r lx2 ly2 <<<"$second"
        if [ $((lx2 - lx1)) -eq 5 ] && [ $((ly2 - ly1)) -eq 5 ]; then
            origin="$((mx - lx1)) $((my - ly1))"
            break
        fi
    done
    [ -n "$origin" ] || fail "could not tell where the main window is from the pointer's motion on it"
    read -r ox oy <<<"$origin"
    # Just inside the window's left edge, halfway down: the window's own surface, no control on it (the
    # controls start a dialog margin further in).
    px=$((ox + 9))
    py=$((oy + 300))
    before=$(wc -l <"$work/app.err")
    xdotool mousemove "$px" "$py"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    for _ in 1 2 3 4 5 6; do
        xdotool mousemove_relative -- 12 8
        sleep 0.05
    done
    xdotool mouseup 1
    moved=no
    for _ in $(seq 50); do
        logged_since "$before" "-> xdg_toplevel$toplevel\.move\(wl_seat@[0-9]+, [0-9]+\)" && moved=yes && break
        sleep 0.1
    done
    [ $moved = yes ] || fail "pressing the window's surface at ($px, $py) did not ask the compositor to move it"
fi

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
logged_since 0 "^\[[ 0-9.]+\] +-> $surface\.destroy\(\)" ||
    fail "the main window's surface was not destroyed on the way out"
echo "ok: loaded, shown on $surface under weston$([ $seat = yes ] && echo ", dragged by its surface"), closed with 0 after SIGTERM"
