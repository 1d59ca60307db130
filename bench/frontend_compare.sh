#!/bin/sh
# Runs frontend_bench the way the gates are set: a private X server, Mesa's software renderer
# on two threads, no sound card. Usage: bench/frontend_compare.sh BUILD_DIR [benchmark flags]
set -eu
build=${1:?usage: frontend_compare.sh BUILD_DIR [benchmark flags]}
shift
exec env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/frontend_bench" "$@"
