#!/usr/bin/env bash
# Engine core figures side by side: wall-clock medians from one run of core_bench, and the goals
# checked on instruction counts under callgrind, which do not move from run to run the way
# wall-clock does on a shared machine.
#
# Each instruction count is the difference between FRAMES_LONG and FRAMES_SHORT frames of the
# same case, so building the scene and the first frames cancel out; only the frames themselves
# are collected (--toggle-collect on core_bench's MeasuredFrames).
#
# usage: bench/core_compare.sh [--no-wall]
#   BUILD_DIR=dir   build and run there (RelWithDebInfo) instead of the bench preset's build/bench
# Exits 0 when every goal holds, 1 when one fails, 2 when it cannot measure.
set -euo pipefail

readonly FRAMES_SHORT=2
readonly FRAMES_LONG=6
readonly ITEMS=10000  # components in the dispatch and routine pairs

# callgrind collects only inside core_bench's MeasuredFrames.
readonly TOGGLE='*MeasuredFrames*'

# shellcheck source=bench/compare_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/compare_lib.sh"
compare_start core_compare "$@"
compare_build core_bench
compare_wall_run

# Instructions per item per frame: the FRAMES_LONG run minus the FRAMES_SHORT one (kept in the
# temp folder, since a case can be the baseline of two rows).
ir_per_item() {
    local items="$1" short long kept
    shift
    kept="$tmp/ir.$(IFS=_ && echo "$*")"
    if [[ ! -f "$kept" ]]; then
        short="$(compare_ir_total "$TOGGLE" "$FRAMES_SHORT" "$@")"
        long="$(compare_ir_total "$TOGGLE" "$FRAMES_LONG" "$@")"
        awk -v a="$short" -v b="$long" -v f=$((FRAMES_LONG - FRAMES_SHORT)) -v n="$items" \
            'BEGIN { printf "%.2f", (b - a) / (f * n) }' >"$kept"
    fi
    cat "$kept"
}

echo "== instruction counts (callgrind; frames $FRAMES_LONG minus $FRAMES_SHORT)"
failed=0
rows=()
row_format='%-36s %9s %9s %7s %7s  %-4s %9s %9s %6s\n'

# compare NAME GOAL ENGINE_ITEMS "ENGINE CASE" BASE_ITEMS "BASE CASE" ENGINE_BENCH BASE_BENCH
compare() {
    local name="$1" goal="$2" engine base ratio verdict
    local -a engine_case base_case
    read -ra engine_case <<<"$4"
    read -ra base_case <<<"$6"
    echo "   $name ..." >&2
    engine="$(ir_per_item "$3" "${engine_case[@]}")"
    base="$(ir_per_item "$5" "${base_case[@]}")"
    ratio="$(awk -v e="$engine" -v b="$base" 'BEGIN { printf "%.3f", e / b }')"
    if awk -v r="$ratio" -v g="$goal" 'BEGIN { exit !(r <= g) }'; then
        verdict=PASS
    else
        verdict=FAIL
        failed=1
    fi
    local wall_engine wall_base wall_ratio
    wall_engine="$(compare_wall_ns %.2f "$7")"
    wall_base="$(compare_wall_ns %.2f "$8")"
    wall_ratio="$(awk -v e="$wall_engine" -v b="$wall_base" \
        'BEGIN { if (e == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", e / b }')"
    rows+=("$(printf "$row_format" "$name" "$engine" "$base" "$ratio" "<=$goal" "$verdict" \
        "$wall_engine" "$wall_base" "$wall_ratio")")
}

compare "update: dispatch / virtual loop" 2.0 \
    "$ITEMS" "update $ITEMS" "$ITEMS" "virtual $ITEMS" \
    "BM_UpdateDispatch/n:$ITEMS" "BM_UpdateVirtualLoop/n:$ITEMS"
compare "routine: scheduler / bare resume" 2.0 \
    "$ITEMS" "routine $ITEMS" "$ITEMS" "bare $ITEMS" \
    "BM_RoutineScheduler/n:$ITEMS" "BM_RoutineBareResume/n:$ITEMS"
# Per active object, a tenth active and spread: 10 000 and 100 000 objects against 1 000.
compare "frame per active: 10k / 1k objects" 1.1 \
    1000 "scene 1000 9000" 100 "scene 100 900" \
    "BM_FrameScene/objects:10000" "BM_FrameScene/objects:1000"
compare "frame per active: 100k / 1k objects" 1.1 \
    10000 "scene 10000 90000" 100 "scene 100 900" \
    "BM_FrameScene/objects:100000" "BM_FrameScene/objects:1000"
# 1 000 active beside 99 000 switched-off objects against 1 000 alone.
compare "frame of 1k active: 99k off / 0 off" 1.02 \
    1000 "scene 1000 99000" 1000 "scene 1000 0" \
    "BM_FrameFixedActive/inactive:99000/spread:0" "BM_FrameFixedActive/inactive:0/spread:0"

echo
printf "$row_format" case "engine Ir" "base Ir" ratio goal "" "engine ns" "base ns" "ratio"
printf '%s\n' "${rows[@]}"
echo "(per item per frame; Ir from callgrind, ns the wall-clock medians of 5 repetitions)"

if ((failed)); then
    echo "core_compare: a goal failed" >&2
    exit 1
fi
