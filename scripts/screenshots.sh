#!/usr/bin/env bash
# Remakes the README's pictures of the main window: docs/screenshots/tab-0.png
# .. tab-7.png (one per tab), about.png (the About box), preview-window.png
# (the preview window beside the main window) and warnings.png (marked fields),
# rendered without a display by the tool tools/screenshots.cpp.
#
# Usage: scripts/screenshots.sh [build-dir [out-dir]]
#        (default: build and docs/screenshots)
# To look at the window on a dense screen, render it scaled into a folder of
# its own, e.g.  QT_SCALE_FACTOR=2 scripts/screenshots.sh build /tmp/shots-x2
#
# The tool runs a preview of a sample setting, so it replaces temp.html in the
# build's bin/ folder.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/screenshots}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target tavisko_screenshots

# As root the tool switches the web view's sandbox off itself.
QT_QPA_PLATFORM=offscreen "$build/bin/tavisko_screenshots" "$out"
ls "$out"
