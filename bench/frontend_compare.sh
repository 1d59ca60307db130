#!/usr/bin/env bash
# Runs frontend_bench the way the gates are set: a private X server, Mesa's software renderer
# on two threads, no sound card; then checks the scrambled-eggs kitchen frame against its goals.
#
# usage: bench/frontend_compare.sh BUILD_DIR [benchmark flags]
#   BUILD_DIR   a RelWithDebInfo or Release build with DAYSHIFT_BENCH=ON
# Exits 0 when every goal holds, 1 when one fails, 2 when it cannot measure.
set -euo pipefail

readonly MAX_DRAW_CALLS=200   # in any measured frame
readonly MAX_FRAME_MS=16.6    # median, strictly under
readonly MAX_FIRST_FRAME_S=1.5
readonly MAX_PEAK_MB=350
readonly MAX_OVER_EMPTY=1.5   # a view's frame over the empty frame's, both medians

die() {
    echo "frontend_compare: $*" >&2
    exit 2
}

build=${1:?usage: frontend_compare.sh BUILD_DIR [benchmark flags]}
shift
cache="$build/CMakeCache.txt"
[[ -f "$cache" ]] || die "$build is not a build folder"
type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache")"
[[ "$type" == RelWithDebInfo || "$type" == Release ]] ||
    die "$build is a '$type' build; figures need RelWithDebInfo or Release"
[[ "$(sed -n 's/^DAYSHIFT_SANITIZE:[A-Z]*=//p' "$cache")" != ON ]] ||
    die "$build is built with sanitizers; figures would be meaningless"
bin="$build/bench/frontend_bench"
[[ -x "$bin" ]] || die "no $bin (build the frontend_bench target)"
command -v xvfb-run >/dev/null || die "xvfb-run is not installed (apt-get install xvfb)"

tmp="$(mktemp -d "${TMPDIR:-/tmp}/frontend_compare.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT

env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x720x24" "$bin" \
    --benchmark_out="$tmp/out.csv" --benchmark_out_format=csv "$@" || die "frontend_bench failed"

# The CSV may start with the run's context; keep from the header on.
sed -n '/^name,/,$p' "$tmp/out.csv" >"$tmp/rows.csv"

# The header's column numbers by name (counter names come quoted); awk code, not expanded here.
# shellcheck disable=SC2016
columns='NR == 1 { for (i = 1; i <= NF; ++i) { h = $i; gsub(/"/, "", h); col[h] = i } next }'

# median COLUMN [BENCHMARK]: that column of the benchmark's median row (the kitchen's by default).
median() {
    awk -F, -v want="$1" -v bench="${2:-BM_KitchenFrame}" "$columns"'
        { name = $1; gsub(/"/, "", name) }
        index(name, bench "/") == 1 && name ~ /_median$/ && (want in col) {
            print $(col[want]); found = 1; exit
        }
        END { if (!found) exit 1 }' "$tmp/rows.csv"
}

# A run the bench itself failed (too many draw calls) has no figures, only its message.
error="$(awk -F, "$columns"'
    $(col["error_occurred"]) == "true" { m = $(col["error_message"]); gsub(/"/, "", m); print m; exit }' \
    "$tmp/rows.csv")"
if [[ -n "$error" ]]; then
    echo "frontend_compare: FAIL: $error"
    exit 1
fi
median real_time >/dev/null || die "no median row in the benchmark output"

failed=0
# check WHAT VALUE OP GOAL: OP is "<" or "<=".
check() {
    local what="$1" value="$2" op="$3" goal="$4" verdict=PASS
    awk -v v="$value" -v g="$goal" -v op="$op" \
        'BEGIN { exit !(op == "<" ? v + 0 < g + 0 : v + 0 <= g + 0) }' || {
        verdict=FAIL
        failed=1
    }
    printf '%-38s %12s %9s  %s\n' "$what" "$value" "$op $goal" "$verdict"
}

echo
echo "== scrambled-eggs kitchen, 1280x720, llvmpipe on 2 threads (medians)"
check "draw calls in the busiest frame" "$(median draw_calls_max)" "<=" "$MAX_DRAW_CALLS"
check "frame time (ms)" "$(median real_time)" "<" "$MAX_FRAME_MS"
check "process start to first frame (s)" "$(median first_frame_s)" "<" "$MAX_FIRST_FRAME_S"
check "peak memory (MB)" "$(median peak_MB)" "<" "$MAX_PEAK_MB"
printf '%-38s %12s\n' "draw calls in the kitchen view" "$(median draw_calls)"
printf '%-38s %12s\n' "triangles in the kitchen view" "$(median triangles)"
printf '%-38s %12s\n' "renderers: shown / given to the camera" \
    "$(median renderers) / $(median renderers_in_view)"

empty="$(median real_time BM_EmptyFrame)"
home="$(median real_time BM_HomeFrame)"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo
echo "== the same window: a home view and an empty frame (clear and present only)"
check "home frame time (ms)" "$home" "<" "$MAX_FRAME_MS"
check "draw calls in the busiest home frame" "$(median draw_calls_max BM_HomeFrame)" "<=" \
    "$MAX_DRAW_CALLS"
printf '%-38s %12s\n' "empty frame time (ms)" "$empty"
check "kitchen frame / empty frame" "$(ratio "$(median real_time)" "$empty")" "<=" "$MAX_OVER_EMPTY"
check "home frame / empty frame" "$(ratio "$home" "$empty")" "<=" "$MAX_OVER_EMPTY"
exit "$failed"
