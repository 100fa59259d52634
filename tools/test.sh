#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: once in a plain build and once
# with AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DRACER_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== plain build =="
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== sanitized build =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DRACER_SANITIZE=ON -DRACER_BENCH=OFF

echo "== fuzz (60 s) =="
cmake -S . -B build/fuzz -G Ninja -DRACER_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRACER_FUZZ=ON \
  -DRACER_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz -j "$jobs" --target serial_fuzz
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/serial_fuzz -max_total_time=60 -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/ build/fuzz/corpus tests/engine/serial/fixtures
