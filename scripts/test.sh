#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless:
# the whole suite in a release build, then the core and command-line tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/test.sh   (as root, or as a user who may use sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The window's tests run on Qt's offscreen platform; Chromium refuses its
# sandbox as root, so it is switched off only then.
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVISKO_BUILD_GUI=ON \
  -DTAVISKO_BUILD_TESTS=ON -DTAVISKO_BUILD_BENCHMARKS=ON -DTAVISKO_SANITIZE=OFF -DTAVISKO_WERROR=ON
cmake --build build --parallel
ctest --test-dir build --output-on-failure --no-tests=error

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVISKO_BUILD_GUI=OFF \
  -DTAVISKO_BUILD_TESTS=ON -DTAVISKO_BUILD_BENCHMARKS=OFF -DTAVISKO_SANITIZE=ON -DTAVISKO_WERROR=ON
cmake --build build-sanitize --parallel
ctest --test-dir build-sanitize --output-on-failure --no-tests=error
