# shellcheck shell=bash
# What core_compare.sh and physics_compare.sh share, sourced by both after `set -euo pipefail`:
# their arguments, the temp folder, building and checking the bench program, its wall-clock run
# and callgrind runs. Each script keeps its own cases, constants and table.
#
# Sets, for the script that sources it:
#   wall     1 unless --no-wall was given       (compare_start)
#   root     the repository                     (compare_start)
#   tmp      a temp folder removed on exit      (compare_start)
#   build    the build folder, checked          (compare_build)
#   bin      the bench program in it            (compare_build)
#   wallcsv  the wall-clock run's CSV, or empty (compare_wall_run)

# A failure inside $(...) must stop the script too, not leave a table of zeros marked PASS.
shopt -s inherit_errexit

compare_name=compare

die() {
    echo "$compare_name: $*" >&2
    exit 2
}

# compare_start NAME ARGS...: NAME for messages and the temp folder, ARGS the script's arguments.
# --help prints lines 2-12 of the script, its header comment.
compare_start() {
    compare_name="$1"
    shift
    wall=1
    local arg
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

    tmp="$(mktemp -d "${TMPDIR:-/tmp}/$compare_name.XXXXXX")"
    trap 'rm -rf "$tmp"' EXIT
}

# Runs a build step quietly; on failure shows the end of its output.
step() {
    local what="$1"
    shift
    "$@" >"$tmp/build.log" 2>&1 || die "$what failed:
$(tail -n 30 "$tmp/build.log")"
}

# compare_build TARGET: builds the bench program TARGET in $BUILD_DIR (RelWithDebInfo, configured
# only when the folder is new) or the bench preset's build/bench, and refuses builds whose figures
# would mean nothing.
compare_build() {
    local target="$1"
    if [[ -n "${BUILD_DIR:-}" ]]; then
        build="$(realpath -m "$BUILD_DIR")"
        if [[ ! -f "$build/CMakeCache.txt" ]]; then
            step "configuring $build" cmake -S "$root" -B "$build" -G Ninja \
                -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDAYSHIFT_TESTS=OFF -DDAYSHIFT_BENCH=ON
        fi
        step "building $target" cmake --build "$build" --target "$target"
    else
        build="$root/build/bench"
        cd "$root" || exit
        if [[ ! -f "$build/CMakeCache.txt" ]]; then
            step "cmake --preset bench" cmake --preset bench
        fi
        step "building $target" cmake --build --preset bench --target "$target"
    fi
    [[ "$(sed -n 's/^DAYSHIFT_BENCH:[A-Z]*=//p' "$build/CMakeCache.txt")" == ON ]] ||
        die "$build was configured with DAYSHIFT_BENCH=OFF; use another BUILD_DIR"
    local type sanitize
    type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
    sanitize="$(sed -n 's/^DAYSHIFT_SANITIZE:[A-Z]*=//p' "$build/CMakeCache.txt")"
    [[ "$type" == RelWithDebInfo || "$type" == Release ]] ||
        die "$build is a '$type' build; figures need RelWithDebInfo"
    [[ "$sanitize" != ON ]] || die "$build is built with sanitizers; figures would be meaningless"
    bin="$build/bench/$target"
    [[ -x "$bin" ]] || die "no $bin after the build"
}

# Wall clock: one run, medians of five repetitions, kept as CSV for the table (left empty with
# --no-wall).
compare_wall_run() {
    wallcsv="$tmp/wall.csv"
    if ((wall)); then
        echo "== wall clock ($bin)"
        "$bin" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
            --benchmark_out="$wallcsv" --benchmark_out_format=csv ||
            die "${bin##*/} failed"
        echo
    else
        : >"$wallcsv"
    fi
}

# compare_wall_ns FORMAT BENCH: nanoseconds per item of BENCH's median, printed with the printf
# FORMAT, or "-" when it did not run.
compare_wall_ns() {
    awk -F, -v fmt="$1" -v want="\"$2_median\"" '
        $1 == want && $7 != "" { printf fmt, 1e9 / $7; found = 1 }
        END { if (!found) printf "-" }' "$wallcsv"
}

# compare_ir_total PATTERN COUNT CASE [ARG...]: instructions of one run of
# `$bin --ir CASE COUNT ARG...` under callgrind, collected only inside functions matching PATTERN.
compare_ir_total() {
    local pattern="$1" count="$2" out
    shift 2
    out="$tmp/callgrind.$(IFS=_ && echo "$*").$count"
    valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect="$pattern" "$bin" --ir "$1" "$count" "${@:2}" \
        >"$out.log" 2>&1 || die "callgrind run of '$*' failed: $(tail -n 3 "$out.log")"
    awk '/^totals:/ { t = $2 } END { if (t == "") exit 1; print t }' "$out" ||
        die "no instruction total in the callgrind output of '$*'"
}
