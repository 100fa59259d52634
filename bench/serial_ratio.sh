#!/usr/bin/env bash
# Times write and read of a long-played save's graph with our serializer and
# with mono's BinaryFormatter (the reference), in one run, and prints our time
# against the reference's as a ratio (below 1: we are faster).
#   bench/serial_ratio.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRACER_BENCH=ON >/dev/null
cmake --build "$build" -j 8 --target racer_bench serial_interop_exe >/dev/null

csv=$("$build/bench/racer_bench" --benchmark_filter='BM_Save(Write|Read)$' --benchmark_format=csv \
  --benchmark_min_time=1 2>/dev/null)
ours() { echo "$csv" | awk -F, -v n="\"$1\"" '$1 == n { print $4 }'; }
ours_write=$(ours BM_SaveWrite)
ours_read=$(ours BM_SaveRead)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
read -r _ _ mono_write _ mono_read _ bytes < <(mono "$build/tests/engine/serial/interop.exe" bench "$scratch/save.bin" 300)

awk -v ow="$ours_write" -v or="$ours_read" -v mw="$mono_write" -v mr="$mono_read" -v b="$bytes" 'BEGIN {
  printf "save graph: %d bytes (reference)\n", b
  printf "write: ours %.1f us, reference %.1f us, ratio %.3f\n", ow, mw, ow / mw
  printf "read:  ours %.1f us, reference %.1f us, ratio %.3f\n", or, mr, or / mr
}'
