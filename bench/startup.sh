#!/usr/bin/env bash
# Start-up benchmark: how long vexil-config takes from process start until its window has been painted,
# and how much memory it needs at most, next to a bare Qt dialog built with the same flags. The difference
# is what the tool itself costs. Builds nothing: `make bench` builds build/release first.
#
# Usage: bench/startup.sh [--runs N] [--build DIR] [--tool PATH] [--floor PATH]
#   --runs N      runs per program, at least 7 (default 9); the first is a warm-up and is not counted
#   --build DIR   the build to measure (default build/release)
#   --tool PATH   the program measured as the tool (default DIR/vexil-config, started with --simulate)
#   --floor PATH  the program measured as the floor (default DIR/bench/bare_dialog)
#
# Both programs print "shown <realtime microseconds>" once their window is painted and then quit. With no
# display at hand the script runs itself again under a virtual X server. The results are information only:
# a missed target is reported, never a failure.
#
# The tool's start-up cannot end before the mouse has answered: it waits 50 ms after the information
# request and 80 ms after the read request (MOUSE_WAITS_MS), and the window shows what the mouse said. Those
# waits run on a thread of their own while Qt starts and the window is built, so on a machine where Qt
# starts in less time than that, the start-up is those waits plus starting the process and showing the
# window, and its difference to the bare dialog is mostly the waits.
set -euo pipefail

# Measured at 130 ms (medians of 14 runs, a 21 ms floor, a quiet machine); before the mouse was asked on a
# thread of its own it was 150.
readonly TARGET_DIFF_MS=135
readonly MOUSE_WAITS_MS=130
# No higher than before the rate check came (its plots are a module loaded when the check opens).
readonly TARGET_RSS_MIB=34.8
readonly RUN_TIMEOUT_S=30

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=9
build="$root/build/release"
tool=""
floor=""
original_args=("$@")

usage() {
    awk '/^# Usage:/ { p = 1 } p && /^#$/ { exit } p { sub(/^# ?/, ""); print }' "${BASH_SOURCE[0]}"
}

die() {
    echo "startup.sh: $*" >&2
    exit 2
}

while (($# > 0)); do
    case "$1" in
    --runs) runs=${2:-}; shift 2 || die "--runs needs a number" ;;
    --runs=*) runs=${1#--runs=}; shift ;;
    --build) build=${2:-}; shift 2 || die "--build needs a directory" ;;
    --build=*) build=${1#--build=}; shift ;;
    --tool) tool=${2:-}; shift 2 || die "--tool needs a path" ;;
    --tool=*) tool=${1#--tool=}; shift ;;
    --floor) floor=${2:-}; shift 2 || die "--floor needs a path" ;;
    --floor=*) floor=${1#--floor=}; shift ;;
    -h | --help) usage; exit 0 ;;
    *) usage >&2; die "unknown argument '$1'" ;;
    esac
done

[[ "$runs" =~ ^[0-9]+$ ]] || die "--runs takes a number, not '$runs'"
((runs >= 7)) || die "--runs must be at least 7 (one warm-up and six counted), not $runs"
tool=${tool:-$build/vexil-config}
floor=${floor:-$build/bench/bare_dialog}

for program in "$tool" "$floor"; do
    [[ -x "$program" ]] || die "'$program' is not built; run 'make bench' (or 'make build') first"
done
[[ -x /usr/bin/time ]] || die "/usr/bin/time is missing; install the package 'time' (apt-get install time)"

# --- a display -----------------------------------------------------------------------------------------
display_note="display ${DISPLAY:-}"
xvfb_pid=""
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [[ -n "${work:-}" ]]; then
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [[ -n "${WAYLAND_DISPLAY:-}" && -z "${DISPLAY:-}" ]]; then
    display_note="Wayland display $WAYLAND_DISPLAY"
elif [[ -z "${DISPLAY:-}" ]]; then
    if [[ -z "${VEXIL_BENCH_UNDER_XVFB:-}" ]] && command -v xvfb-run >/dev/null; then
        export VEXIL_BENCH_UNDER_XVFB=1
        exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
            bash "${BASH_SOURCE[0]}" ${original_args[@]+"${original_args[@]}"}
    elif command -v Xvfb >/dev/null; then
        for n in $(seq 99 199); do
            [[ -e "/tmp/.X$n-lock" || -e "/tmp/.X11-unix/X$n" ]] && continue
            Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
            xvfb_pid=$!
            for _ in $(seq 100); do
                [[ -e "/tmp/.X11-unix/X$n" ]] && break
                kill -0 "$xvfb_pid" 2>/dev/null || break
                sleep 0.05
            done
            if [[ -e "/tmp/.X11-unix/X$n" ]]; then
                export DISPLAY=":$n"
                break
            fi
            xvfb_pid=""
        done
        [[ -n "${DISPLAY:-}" ]] || die "could not start Xvfb"
        display_note="own Xvfb on $DISPLAY"
    else
        die "no display, and neither xvfb-run nor Xvfb is installed (apt-get install xvfb)"
    fi
fi
if [[ -n "${VEXIL_BENCH_UNDER_XVFB:-}" ]]; then
    display_note="xvfb-run on ${DISPLAY:-?}"
fi

# --- measuring -----------------------------------------------------------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/vexil-bench.XXXXXX")
# A runtime directory of the benchmark's own: a copy of the tool open elsewhere holds the single-instance
# lock in the user's, and the measured copy would end at once without a window.
mkdir -m 700 "$work/runtime"

now_us() {
    # Bash's own clock needs no fork, so the stamp is taken right before exec.
    if [[ -n "${EPOCHREALTIME:-}" ]]; then
        local t=${EPOCHREALTIME/[.,]/}
        echo "$t"
    else
        date +%s%6N
    fi
}

# One run: prints "<milliseconds to shown> <peak RSS KiB>", or nothing when the program did not say "shown".
measure() {
    local out="$work/out" rss="$work/rss" err="$work/err"
    : >"$out"
    : >"$rss"
    (
        now_us >"$work/start"
        exec env VEXIL_EXIT_WHEN_SHOWN=1 XDG_RUNTIME_DIR="$work/runtime" timeout "$RUN_TIMEOUT_S" /usr/bin/time -f %M -o "$rss" "$@"
    ) >"$out" 2>"$err" || true
    local start shown kib
    start=$(<"$work/start")
    shown=$(sed -n 's/^shown \([0-9][0-9]*\)$/\1/p' "$out" | head -n 1)
    kib=$(grep -E '^[0-9]+$' "$rss" | tail -n 1 || true)
    if [[ -z "$shown" || -z "$kib" ]]; then
        echo "startup.sh: '$*' did not report its window; its output was:" >&2
        sed 's/^/    /' "$out" "$err" | head -n 20 >&2
        return 0
    fi
    awk -v s="$start" -v e="$shown" -v k="$kib" 'BEGIN { printf "%.3f %d\n", (e - s) / 1000, k }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "nan"; exit }
        if (NR % 2) printf "%.1f\n", v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

tool_cmd=("$tool")
[[ "$(basename "$tool")" == vexil-config ]] && tool_cmd+=(--simulate)
floor_cmd=("$floor")

echo "Start-up benchmark: $runs runs each, the first discarded as warm-up; $display_note;" \
    "$(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "  tool:  ${tool_cmd[*]}"
echo "  floor: ${floor_cmd[*]}"

tool_ms=() tool_kib=() floor_ms=() floor_kib=()
for ((i = 1; i <= runs; ++i)); do
    # Interleaved, so that a slow spell of the machine falls on both sides alike.
    t=$(measure "${tool_cmd[@]}")
    f=$(measure "${floor_cmd[@]}")
    printf '  run %d: tool %s   floor %s%s\n' "$i" "${t:-failed}" "${f:-failed}" "$( ((i == 1)) && echo '   (warm-up)')"
    ((i == 1)) && continue
    if [[ -n "$t" ]]; then
        tool_ms+=("${t% *}")
        tool_kib+=("${t#* }")
    fi
    if [[ -n "$f" ]]; then
        floor_ms+=("${f% *}")
        floor_kib+=("${f#* }")
    fi
done

if ((${#tool_ms[@]} == 0 || ${#floor_ms[@]} == 0)); then
    echo "No result: one of the programs never reported its window (see above)."
    exit 0
fi

tool_ms_med=$(printf '%s\n' "${tool_ms[@]}" | median)
floor_ms_med=$(printf '%s\n' "${floor_ms[@]}" | median)
tool_mib_med=$(printf '%s\n' "${tool_kib[@]}" | awk '{ print $1 / 1024 }' | median)
floor_mib_med=$(printf '%s\n' "${floor_kib[@]}" | awk '{ print $1 / 1024 }' | median)

awk -v tm="$tool_ms_med" -v fm="$floor_ms_med" -v tr="$tool_mib_med" -v fr="$floor_mib_med" \
    -v nt="${#tool_ms[@]}" -v nf="${#floor_ms[@]}" -v dt="$TARGET_DIFF_MS" -v rt="$TARGET_RSS_MIB" \
    -v mw="$MOUSE_WAITS_MS" 'BEGIN {
    printf "\nMedians (tool over %d runs, floor over %d):\n", nt, nf
    printf "  %-12s %14s %16s\n", "", "to shown (ms)", "peak RSS (MiB)"
    printf "  %-12s %14.1f %16.1f\n", "tool", tm, tr
    printf "  %-12s %14.1f %16.1f\n", "floor", fm, fr
    printf "  %-12s %14.1f %16.1f\n", "difference", tm - fm, tr - fr
    printf "  tool beyond the mouse'"'"'s own %d ms of waits: %.1f ms\n", mw, tm - mw
    printf "\nTargets (information only):\n"
    printf "  start-up difference <= %d ms: %.1f ms, %s\n", dt, tm - fm, (tm - fm <= dt) ? "met" : "MISSED"
    printf "  tool peak RSS <= %.1f MiB: %.1f MiB, %s\n", rt, tr, (tr <= rt) ? "met" : "MISSED"
}'
exit 0
