#!/usr/bin/env bash
# Physics figures side by side: ours against raw Bullet on the same 3 000 boxes, as wall-clock
# medians from one run of physics_bench, with the goals checked on instruction counts under
# callgrind, which do not move from run to run the way wall-clock does on a shared machine.
#
# Each instruction count is the difference between RUNS_LONG and RUNS_SHORT iterations of the
# same case, so setting up and the first pass cancel out; only the iterations themselves are
# collected (--toggle-collect on physics_bench's Measured).
#
# usage: bench/physics_compare.sh [--no-wall]
#   BUILD_DIR=dir   build and run there (RelWithDebInfo) instead of the bench preset's build/bench
# Exits 0 when every goal holds, 1 when one fails, 2 when it cannot measure.
set -euo pipefail

readonly RUNS_SHORT=1
readonly RUNS_LONG=3
readonly RAYS=1024
readonly BOXES=3000

# callgrind collects only inside physics_bench's Measured.
readonly TOGGLE='*Measured*'

# shellcheck source=bench/compare_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/compare_lib.sh"
compare_start physics_compare "$@"
compare_build physics_bench
compare_wall_run

# Instructions per item: the RUNS_LONG run minus the RUNS_SHORT one.
ir_per_item() {
    local which="$1" items="$2" short long
    short="$(compare_ir_total "$TOGGLE" "$RUNS_SHORT" "$which")"
    long="$(compare_ir_total "$TOGGLE" "$RUNS_LONG" "$which")"
    awk -v a="$short" -v b="$long" -v k=$((RUNS_LONG - RUNS_SHORT)) -v n="$items" \
        'BEGIN { printf "%.0f", (b - a) / (k * n) }'
}

echo "== instruction counts (callgrind; $RUNS_LONG iterations minus $RUNS_SHORT)"
failed=0
rows=()
row_format='%-34s %10s %10s %7s %6s  %-4s %9s %9s %6s\n'

# compare NAME GOAL ITEMS ENGINE_CASE RAW_CASE ENGINE_BENCH RAW_BENCH
compare() {
    local name="$1" goal="$2" items="$3" engine raw ratio verdict
    echo "   $name ..." >&2
    engine="$(ir_per_item "$4" "$items")"
    raw="$(ir_per_item "$5" "$items")"
    ratio="$(awk -v e="$engine" -v b="$raw" 'BEGIN { printf "%.3f", e / b }')"
    if awk -v r="$ratio" -v g="$goal" 'BEGIN { exit !(r <= g) }'; then
        verdict=PASS
    else
        verdict=FAIL
        failed=1
    fi
    local wall_engine wall_raw wall_ratio
    wall_engine="$(compare_wall_ns %.1f "$6")"
    wall_raw="$(compare_wall_ns %.1f "$7")"
    wall_ratio="$(awk -v e="$wall_engine" -v b="$wall_raw" \
        'BEGIN { if (e == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", e / b }')"
    rows+=("$(printf "$row_format" "$name" "$engine" "$raw" "$ratio" "<=$goal" "$verdict" \
        "$wall_engine" "$wall_raw" "$wall_ratio")")
}

compare "ray: Physics::Raycast / rayTest" 1.5 "$RAYS" rays-engine rays-raw \
    BM_RaycastEngine BM_RaycastRaw
compare "build: 3000 box colliders / raw" 2.0 "$BOXES" build-engine build-raw \
    BM_BuildEngine BM_BuildRaw

echo
printf "$row_format" case "engine Ir" "raw Ir" ratio goal "" "engine ns" "raw ns" "ratio"
printf '%s\n' "${rows[@]}"
echo "(per ray / per collider; Ir from callgrind, ns the wall-clock medians of 5 repetitions)"

if ((failed)); then
    echo "physics_compare: a goal failed" >&2
    exit 1
fi
