#!/usr/bin/env bash
# `vexilctl profile list` with a full profiles folder: the median time of the whole program (start, reading and
# checking every file, asking the simulated mouse which one it holds, printing) with N profiles in the folder.
# Builds nothing: `make bench` builds build/release first.
#
# Usage: bench/profile_list.sh [--profiles N] [--runs N] [--build DIR]
#   --profiles N  profiles in the folder (default 1000)
#   --runs N      timed runs after one warm-up (default 9)
#   --build DIR   the build to measure (default build/release)
#
# The profiles go to a temporary XDG_CONFIG_HOME, never the user's. The result is information only: a missed
# target is reported, never a failure.
set -euo pipefail

readonly TARGET_MS=100

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
profiles=1000
runs=9
build="$root/build/release"

die() {
    echo "profile_list.sh: $*" >&2
    exit 2
}

while (($# > 0)); do
    case "$1" in
    --profiles) profiles=${2:-}; shift 2 || die "--profiles needs a number" ;;
    --runs) runs=${2:-}; shift 2 || die "--runs needs a number" ;;
    --build) build=${2:-}; shift 2 || die "--build needs a directory" ;;
    *) die "unknown argument '$1'" ;;
    esac
done
[[ $profiles =~ ^[0-9]+$ && $runs =~ ^[0-9]+$ && $runs -ge 1 ]] || die "--profiles and --runs take numbers"
vexilctl="$build/vexilctl"
[[ -x $vexilctl ]] || die "$vexilctl is missing (make bench builds it)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
memory="$work/mouse.bin"
folder="$XDG_CONFIG_HOME/vexil8k/profiles"

# One profile saved by the program, the rest copies of it under names of their own (all but one differ from
# what the mouse holds only in their name, which is the case the list has to check in full).
"$vexilctl" --simulate="$memory" profile save "profile 0000" >/dev/null
for ((i = 1; i < profiles; i++)); do
    printf -v name 'profile %04d' "$i"
    cp "$folder/profile 0000.json" "$folder/$name.json"
done
listed=$("$vexilctl" --simulate="$memory" profile list | wc -l)
[[ $listed -eq $profiles ]] || die "the list shows $listed profiles, not $profiles"

# The median wall time of `vexilctl ARGS... profile list`, in microseconds.
median_us() {
    "$vexilctl" "$@" profile list >/dev/null 2>&1 # warm-up: the files in the page cache
    local times=() start end i
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$vexilctl" "$@" profile list >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

# With the simulated mouse, which takes the firmware's time to hand over its settings (so that the list can
# mark the profile it holds), and with no mouse at all (only the folder: reading, checking, sorting).
with_mouse=$(median_us --simulate="$memory")
without=$(median_us --vendor-id 0x0001)
echo "profile list, $profiles profiles, median of $runs runs: $(ms "$with_mouse") ms with the simulated mouse," \
    "$(ms "$without") ms without a mouse (target: within $TARGET_MS ms)"
if ((with_mouse > TARGET_MS * 1000)); then
    echo "profile list: above the target of $TARGET_MS ms"
fi
