#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs every one of them for
# the given number of seconds (default 60), one after another. Each starts
# from its seeds and from what earlier runs found (build-fuzz/corpus/NAME);
# an input that breaks a property or crashes is kept as
# build-fuzz/artifacts/NAME-crash-..., and the script fails.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi

bash scripts/install-deps.sh

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTAVISKO_FUZZ=ON \
  -DTAVISKO_BUILD_GUI=OFF -DTAVISKO_BUILD_TESTS=OFF -DTAVISKO_BUILD_BENCHMARKS=OFF \
  -DTAVISKO_WERROR=ON
cmake --build "$build" --target tavisko_fuzzers --parallel

mkdir -p "$build/artifacts" "$build/logs"
status=0
for fuzzer in "$build"/fuzz/*_fuzzer; do
  name="$(basename "$fuzzer")"
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$build/artifacts/$name-")
  if [ -f "$fuzzer.dict" ]; then
    args+=(-dict="$fuzzer.dict")
  fi
  log="$build/logs/$name.log"
  echo "== $name: $seconds s (whole log: $log)" >&2
  # New inputs go into the first folder; the seeds are only read. The log
  # gets every line of the run; the summary shows the start, the end and
  # the figures, and the report itself when the run fails.
  if "$fuzzer" "${args[@]}" "$corpus" "$build/fuzz/seeds/$name" >"$log" 2>&1; then
    grep -E 'INITED|DONE|^stat::' "$log" >&2 || true
  else
    tail -n 60 "$log" >&2
    echo "== $name found a failure: see $build/artifacts/" >&2
    status=1
  fi
done
exit "$status"
