#!/usr/bin/env bash
# Installs what is missing, checks the C++ format, builds everything and runs
# every test headless:
# the whole suite in a release build; then every test again, the window's
# and the preview writer's included, under AddressSanitizer and
# UndefinedBehaviorSanitizer (the installation test and the benchmarks
# aside); then each fuzz target of fuzz/ for 10 seconds, so that they keep
# building and running (scripts/fuzz.sh runs them longer).
# Usage: scripts/test.sh   (as root, or as a user who may use sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# Every C++ source must already be in the house format (.clang-format).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
  find . -path ./build -prune -o -path ./build-sanitize -prune -o -path './build-*' -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
fi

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

# The engine's own reports are kept out of the window's tests by
# tests/sanitizer/lsan.supp and the options that cmake/TaviskoTesting.cmake
# gives those tests.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVISKO_BUILD_GUI=ON \
  -DTAVISKO_BUILD_TESTS=ON -DTAVISKO_BUILD_BENCHMARKS=OFF -DTAVISKO_SANITIZE=ON -DTAVISKO_WERROR=ON
cmake --build build-sanitize --parallel
ctest --test-dir build-sanitize --output-on-failure --no-tests=error

bash scripts/fuzz.sh 10
