#!/usr/bin/env bash
# Idle cost of the running tool: vexil-config on the simulated mouse, window open, event listener reading,
# nobody touching anything. Over a stretch of seconds, reads the scheduler statistics of each of its
# threads (/proc/PID/task/*/schedstat: time on CPU, and the number of times a thread was put on a CPU,
# i.e. woke up) and prints wakeups per second per thread, for the tool's own threads (the main thread and
# the event reader "vexil-events") and for the whole process, with the share of one core, next to the
# budgets (own threads 1 wakeup/s; whole process 10 wakeups/s, 0.2%). The main thread also runs the
# toolkit's event loop, so its figure includes whatever wakes that loop.
# Information only: a missed budget is reported, never a failure. Also prints the memory it holds (VmRSS)
# and has held at most (VmHWM).
# With --tray, the tool runs as a status icon (vexil-config --tray, window hidden) on a private session bus
# of its own with a StatusNotifierWatcher stand-in (python3-dbusmock), so that the icon is really up.
#
# Usage: bench/idle.sh [--tray] [--seconds N] [--build DIR]   (defaults: 10, build/release)
set -euo pipefail

seconds=10
build=build/release
tray=()
while [[ $# -gt 0 ]]; do
    case "$1" in
    --tray) tray=(--tray); shift ;;
    --seconds) seconds="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    *) echo "usage: $0 [--tray] [--seconds N] [--build DIR]" >&2; exit 2 ;;
    esac
done

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    if [[ -z "${VEXIL_BENCH_UNDER_XVFB:-}" ]] && command -v xvfb-run >/dev/null; then
        VEXIL_BENCH_UNDER_XVFB=1 exec xvfb-run -a "$0" ${tray[@]+"${tray[@]}"} --seconds "$seconds" --build "$build"
    fi
    echo "idle: no display and no xvfb-run; nothing measured" >&2
    exit 0
fi

if [[ ${#tray[@]} -gt 0 && -z "${VEXIL_BENCH_ON_PRIVATE_BUS:-}" ]]; then
    # Never the desktop's own bus: a bus of our own, with a watcher that says a host shows the icons.
    VEXIL_BENCH_ON_PRIVATE_BUS=1 exec dbus-run-session -- "$0" --tray --seconds "$seconds" --build "$build"
fi
helpers=()
if [[ ${#tray[@]} -gt 0 ]]; then
    watcher=org.kde.StatusNotifierWatcher
    /usr/bin/python3 -m dbusmock "$watcher" /StatusNotifierWatcher "$watcher" >/dev/null 2>&1 &
    helpers+=($!)
    for _ in $(seq 100); do
        gdbus call --session -d "$watcher" -o /StatusNotifierWatcher -m org.freedesktop.DBus.Mock.AddProperty \
            "$watcher" IsStatusNotifierHostRegistered '<true>' >/dev/null 2>&1 && break
        sleep 0.05
    done
    gdbus call --session -d "$watcher" -o /StatusNotifierWatcher -m org.freedesktop.DBus.Mock.AddMethod \
        "$watcher" RegisterStatusNotifierItem s '' '' >/dev/null
fi

runtime=$(mktemp -d)
# A private runtime directory: a copy of the tool already open elsewhere must not make this one leave.
XDG_RUNTIME_DIR="$runtime" "$build/vexil-config" ${tray[@]+"${tray[@]}"} --simulate >"$runtime/log" 2>&1 &
pid=$!
trap 'kill "$pid" ${helpers[@]+"${helpers[@]}"} 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$runtime"' EXIT
# Let start-up and the first paint settle before measuring.
sleep 3
if [[ ${#tray[@]} -gt 0 ]]; then
    if grep -q "shows no status icons" "$runtime/log"; then
        echo "idle: the icon did not go up (no watcher on the private bus); measured without it"
    else
        echo "idle: the icon is up"
    fi
fi

# One line per thread: id, nanoseconds on CPU, times put on a CPU, name.
sample() {
    local task ns slices name
    for task in /proc/"$pid"/task/*; do
        read -r ns _ slices <"$task/schedstat" 2>/dev/null || continue
        name=$(tr -c '[:alnum:]_.:\n-' '_' <"$task/comm" 2>/dev/null) || continue
        echo "${task##*/} $ns $slices $name"
    done
}
sample >"$runtime/before"
sleep "$seconds"
sample >"$runtime/after"

awk -v s="$seconds" -v main="$pid" -v mode="${tray[*]+ ${tray[*]}}" '
    NR == FNR { ns0[$1] = $2; sl0[$1] = $3; next }
    {
        # A thread born during the stretch counts from zero.
        dns = $2 - ns0[$1]; dsl = $3 - sl0[$1]
        own = ($1 == main || $4 == "vexil-events")
        printf "  %-18s %7d  %6.2f wakeups/s  %s\n", $4, $1, dsl / s, own ? "(own)" : "(toolkit/library)"
        ns += dns; sl += dsl; threads++
        if (own) ownsl += dsl
    }
    END {
        w = sl / s; o = ownsl / s; c = ns / (s * 1e9) * 100
        printf "vexil-config%s idle over %d s, %d threads: own threads %.2f wakeups/s (budget 1), all %.2f wakeups/s (budget 10), %.3f%% of one core (budget 0.2%%)\n", mode, s, threads, o, w, c
        if (o > 1 || w > 10 || c > 0.2) print "idle: over budget"
    }' "$runtime/before" "$runtime/after"
awk '/^VmRSS|^VmHWM/ { printf "  %s %.1f MiB\n", $1, $2 / 1024 }' /proc/"$pid"/status
