#!/usr/bin/env bash
# Runs one fuzz target for a while: run.sh FUZZ_BUILD_DIR TARGET SECONDS [libFuzzer flags...]
# (TARGET is prefs, json, options or recipe_lock). The corpus grows in FUZZ_BUILD_DIR/corpus/TARGET from
# the seeds in tests/fuzz/seeds; a crash, a sanitizer report or a failed check stops the run
# with a non-zero exit and leaves the input in FUZZ_BUILD_DIR/findings/TARGET.
set -euo pipefail
build=$1 target=$2 seconds=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
corpus=$build/corpus/$target
findings=$build/findings/$target
mkdir -p "$corpus" "$findings"
if [ -d "$here/seeds/$target" ]; then
  cp -n "$here/seeds/$target"/* "$corpus"/
fi
# A scratch folder for the target's files, removed when the run ends.
scratch_base=/dev/shm
[ -d "$scratch_base" ] && [ -w "$scratch_base" ] || scratch_base=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$scratch_base/dayshift-fuzz-$target-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export DAYSHIFT_FUZZ_SCRATCH=$scratch
case $target in
  prefs) max_len=32768; export DAYSHIFT_FUZZ_SEEDS=$corpus ;;
  json) max_len=16384 ;;
  *) max_len=2048 ;;
esac
"$build/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=20 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$@" "$corpus"
