#!/usr/bin/env bash
# Idle cost of the running tool: vexil-config on the simulated mouse, window open, event listener reading,
# nobody touching anything. Over a stretch of seconds, sums the scheduler statistics of all its threads
# (/proc/PID/task/*/schedstat: time on CPU, and the number of times a thread was put on a CPU, i.e. woke
# up) and prints wakeups per second and the share of one core next to the budget (10 wakeups/s, 0.2%).
# Information only: a missed budget is reported, never a failure.
#
# Usage: bench/idle.sh [--seconds N] [--build DIR]   (defaults: 10, build/release)
set -euo pipefail

seconds=10
build=build/release
while [[ $# -gt 0 ]]; do
    case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    *) echo "usage: $0 [--seconds N] [--build DIR]" >&2; exit 2 ;;
    esac
done

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    if [[ -z "${VEXIL_BENCH_UNDER_XVFB:-}" ]] && command -v xvfb-run >/dev/null; then
        VEXIL_BENCH_UNDER_XVFB=1 exec xvfb-run -a "$0" --seconds "$seconds" --build "$build"
    fi
    echo "idle: no display and no xvfb-run; nothing measured" >&2
    exit 0
fi

runtime=$(mktemp -d)
# A private runtime directory: a copy of the tool already open elsewhere must not make this one leave.
XDG_RUNTIME_DIR="$runtime" "$build/vexil-config" --simulate >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$runtime"' EXIT
# Let start-up and the first paint settle before measuring.
sleep 3

sample() {
    cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ns += $1; slices += $3} END {printf "%d %d\n", ns, slices}'
}
read -r ns0 slices0 < <(sample)
sleep "$seconds"
read -r ns1 slices1 < <(sample)
threads=$(ls /proc/"$pid"/task | wc -l)

awk -v ns="$((ns1 - ns0))" -v sl="$((slices1 - slices0))" -v s="$seconds" -v t="$threads" 'BEGIN {
    w = sl / s; c = ns / (s * 1e9) * 100
    printf "vexil-config idle over %d s, %d threads: %.2f wakeups/s (budget 10), %.3f%% of one core (budget 0.2%%)\n", s, t, w, c
    if (w > 10 || c > 0.2) print "idle: over budget"
}'
