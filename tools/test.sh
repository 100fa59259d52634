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

echo "== fuzz =="
# Warnings are the GCC builds' gate; the fuzz build only has to build.
cmake -S . -B build/fuzz -G Ninja -DRACER_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRACER_FUZZ=ON \
  -DRACER_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fuzz_targets=(serial_fuzz prefs_fuzz map_fuzz content_fuzz remote_fuzz web_fuzz)
cmake --build build/fuzz -j "$jobs" --target "${fuzz_targets[@]}"

# run_fuzz TARGET SECONDS SEED_DIR...: a fresh working corpus, seeded from real files.
run_fuzz() {
  local target=$1 seconds=$2; shift 2
  local corpus=build/fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "-- $target ($seconds s)"
  build/fuzz/fuzz/"$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/"$target"- "$corpus" "$@"
}
run_fuzz serial_fuzz 60 tests/engine/serial/fixtures
run_fuzz prefs_fuzz 30 fuzz/seeds/prefs
run_fuzz map_fuzz 30 assets/Resources/Maps
run_fuzz content_fuzz 30 assets/Resources/Datas
run_fuzz remote_fuzz 30 fuzz/seeds/remote
run_fuzz web_fuzz 30 fuzz/seeds/web
