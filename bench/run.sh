#!/usr/bin/env bash
# Builds what the start-up benchmark needs and runs it: the program against
# bare Qt programs of our own, side by side, on Qt's offscreen platform, under
# an X server (Xvfb), or both; then the style block benchmark.
# Usage: bench/run.sh [offscreen|xcb|both] [startup_bench options...]
#   e.g. bench/run.sh both --runs 15 --previews 50
# BUILD_DIR names the build folder (default: build), configured here if new.
set -euo pipefail
cd "$(dirname "$0")/.."

platform=${1:-both}
[ $# -gt 0 ] && shift
build=${BUILD_DIR:-build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVISKO_BUILD_GUI=ON \
    -DTAVISKO_BUILD_TESTS=ON -DTAVISKO_BUILD_BENCHMARKS=ON
fi
cmake --build "$build" --target startup_bench style_block_bench

run_offscreen() { "$build/bin/startup_bench" --platform offscreen "$@"; }
run_xcb() {
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/startup_bench" --platform xcb "$@"
}

case "$platform" in
  offscreen) run_offscreen "$@" ;;
  xcb) run_xcb "$@" ;;
  both) run_offscreen "$@"; echo; run_xcb "$@" ;;
  *) echo "usage: bench/run.sh [offscreen|xcb|both] [options]" >&2; exit 2 ;;
esac
echo
"$build/bin/style_block_bench"
