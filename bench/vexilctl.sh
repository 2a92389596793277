#!/usr/bin/env bash
# vexilctl against the time its protocol asks for: `info` waits 50 ms for the mouse's device information,
# `show` 50 ms for that and 80 ms for the configuration read. What a command takes beyond its waits is
# the tool's own cost; `--version`, which talks to no mouse, shows how much of it is only starting a
# process. Builds nothing: `make bench` builds build/release first.
#
# Usage: bench/vexilctl.sh [--runs N] [--build DIR]
#   --runs N      runs per command, at least 5 (default 11); the first of each is a warm-up and not counted
#   --build DIR   the build to measure (default build/release)
#
# Runs against the simulated mouse (--simulate), whose firmware keeps the real mouse's times. The results
# are information only: a missed target is reported, never a failure.
set -euo pipefail

# Beyond the protocol's own waits, per command.
readonly TARGET_OVER_PROTOCOL_MS=10

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=11
build="$root/build/release"

die() {
    echo "vexilctl.sh: $*" >&2
    exit 2
}

while (($# > 0)); do
    case "$1" in
    --runs) runs=${2:-}; shift 2 || die "--runs needs a number" ;;
    --runs=*) runs=${1#--runs=}; shift ;;
    --build) build=${2:-}; shift 2 || die "--build needs a directory" ;;
    --build=*) build=${1#--build=}; shift ;;
    -h | --help) awk '/^# Usage:/ { p = 1 } p && /^#$/ { exit } p { sub(/^# ?/, ""); print }' "${BASH_SOURCE[0]}"; exit 0 ;;
    *) die "unknown argument '$1'" ;;
    esac
done
[[ "$runs" =~ ^[0-9]+$ ]] && ((runs >= 5)) || die "--runs must be a number of at least 5, not '$runs'"
vexilctl="$build/vexilctl"
[[ -x "$vexilctl" ]] || die "'$vexilctl' is not built; run 'make bench' (or 'make build') first"

now_us() {
    local t=${EPOCHREALTIME/[.,]/}
    echo "$t"
}

# One run: milliseconds from just before exec to the end of the process, or nothing when it failed.
measure() {
    local start end
    start=$(now_us)
    "$@" >/dev/null 2>&1 || return 0
    end=$(now_us)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) / 1000 }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "nan"; exit }
        if (NR % 2) printf "%.1f\n", v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

commands=("--version" "info" "show")
declare -A protocol_ms=([--version]=0 [info]=50 [show]=130)
declare -A times=()

echo "vexilctl benchmark: $runs runs each, the first discarded as warm-up; $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 1; i <= runs; ++i)); do
    # Interleaved, so that a slow spell of the machine falls on every command alike.
    for command in "${commands[@]}"; do
        t=$(measure "$vexilctl" --simulate "$command")
        ((i == 1)) && continue
        [[ -n "$t" ]] && times[$command]+="$t "
    done
done

printf '\n  %-10s %12s %14s %16s\n' "command" "median (ms)" "protocol (ms)" "beyond it (ms)"
for command in "${commands[@]}"; do
    [[ -n "${times[$command]:-}" ]] || { printf '  %-10s %12s\n' "$command" "failed"; continue; }
    m=$(printf '%s\n' ${times[$command]} | median)
    awk -v c="$command" -v m="$m" -v p="${protocol_ms[$command]}" -v t="$TARGET_OVER_PROTOCOL_MS" 'BEGIN {
        printf "  %-10s %12.1f %14d %16.1f%s\n", c, m, p, m - p,
            (p > 0 && m - p > t) ? sprintf("   MISSED (target <= %d ms beyond)", t) : "" }'
done
exit 0
