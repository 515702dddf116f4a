#!/usr/bin/env bash
# Remakes the README's pictures of the main window: docs/screenshots/tab-0.png
# .. tab-7.png (one per tab) and about.png (the About box), rendered without a
# display by the tool ui/tools/screenshots.cpp.
#
# Usage: scripts/screenshots.sh [build-dir]      (default: build)
#
# The tool runs a preview of a sample setting, so it replaces temp.html in the
# build's bin/ folder.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target tavisko_screenshots

if [ "$(id -u)" -eq 0 ]; then
  # The web view's engine cannot use its sandbox as root.
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
QT_QPA_PLATFORM=offscreen "$build/bin/tavisko_screenshots" "$root/docs/screenshots"
ls "$root/docs/screenshots"
