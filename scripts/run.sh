#!/usr/bin/env bash
# Installs what is missing, builds Tavisko and starts the window.
# Usage: scripts/run.sh   (as root, or as a user who may use sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVISKO_BUILD_GUI=ON -DTAVISKO_SANITIZE=OFF
cmake --build build --parallel --target tavisko tavisko-css

exec build/bin/tavisko "$@"
