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

die() {
    echo "physics_compare: $*" >&2
    exit 2
}

wall=1
for arg in "$@"; do
    case "$arg" in
        --no-wall) wall=0 ;;
        -h | --help)
            sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
            exit 0
            ;;
        *) die "unknown argument '$arg' (try --help)" ;;
    esac
done

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
command -v cmake >/dev/null || die "cmake is not installed"
command -v valgrind >/dev/null || die "valgrind is not installed (apt-get install valgrind)"

tmp="$(mktemp -d "${TMPDIR:-/tmp}/physics_compare.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT

# Runs a build step quietly; on failure shows the end of its output.
step() {
    local what="$1"
    shift
    "$@" >"$tmp/build.log" 2>&1 || die "$what failed:
$(tail -n 30 "$tmp/build.log")"
}

# --- build (configure only when the build folder is new)
if [[ -n "${BUILD_DIR:-}" ]]; then
    build="$(realpath -m "$BUILD_DIR")"
    if [[ ! -f "$build/CMakeCache.txt" ]]; then
        step "configuring $build" cmake -S "$root" -B "$build" -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDAYSHIFT_TESTS=OFF -DDAYSHIFT_BENCH=ON
    fi
    step "building physics_bench" cmake --build "$build" --target physics_bench
else
    build="$root/build/bench"
    cd "$root"
    if [[ ! -f "$build/CMakeCache.txt" ]]; then
        step "cmake --preset bench" cmake --preset bench
    fi
    step "building physics_bench" cmake --build --preset bench --target physics_bench
fi
[[ "$(sed -n 's/^DAYSHIFT_BENCH:[A-Z]*=//p' "$build/CMakeCache.txt")" == ON ]] ||
    die "$build was configured with DAYSHIFT_BENCH=OFF; use another BUILD_DIR"
type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
sanitize="$(sed -n 's/^DAYSHIFT_SANITIZE:[A-Z]*=//p' "$build/CMakeCache.txt")"
[[ "$type" == RelWithDebInfo || "$type" == Release ]] ||
    die "$build is a '$type' build; figures need RelWithDebInfo"
[[ "$sanitize" != ON ]] || die "$build is built with sanitizers; figures would be meaningless"
bin="$build/bench/physics_bench"
[[ -x "$bin" ]] || die "no $bin after the build"

# --- wall clock: one run, medians of five repetitions, kept as CSV for the table
wallcsv="$tmp/wall.csv"
if ((wall)); then
    echo "== wall clock ($bin)"
    "$bin" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_out="$wallcsv" --benchmark_out_format=csv ||
        die "physics_bench failed"
    echo
else
    : >"$wallcsv"
fi

# Nanoseconds per item of a benchmark's median, or "-" when it did not run.
wall_ns() {
    awk -F, -v want="\"$1_median\"" '
        $1 == want && $7 != "" { printf "%.1f", 1e9 / $7; found = 1 }
        END { if (!found) printf "-" }' "$wallcsv"
}

# Instructions in the collected iterations of one run of `physics_bench --ir CASE RUNS`.
ir_total() {
    local which="$1" runs="$2" out
    out="$tmp/callgrind.$which.$runs"
    valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect='*Measured*' "$bin" --ir "$which" "$runs" \
        >"$out.log" 2>&1 || die "callgrind run of '$which' failed: $(tail -n 3 "$out.log")"
    awk '/^totals:/ { t = $2 } END { if (t == "") exit 1; print t }' "$out" ||
        die "no instruction total in the callgrind output of '$which'"
}

# Instructions per item: the RUNS_LONG run minus the RUNS_SHORT one.
ir_per_item() {
    local which="$1" items="$2" short long
    short="$(ir_total "$which" "$RUNS_SHORT")"
    long="$(ir_total "$which" "$RUNS_LONG")"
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
    wall_engine="$(wall_ns "$6")"
    wall_raw="$(wall_ns "$7")"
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
