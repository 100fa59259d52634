#!/usr/bin/env bash
# Times write and read of a long-played save's graph with our serializer and
# with mono's BinaryFormatter (the reference), in one run, and prints our time
# against the reference's as a ratio (below 1: we are faster).
#   bench/serial_ratio.sh [BUILD_DIR]           (default build/release) configures, builds and times
#   bench/serial_ratio.sh --smoke BUILD_DIR     runs once, briefly, on what BUILD_DIR has built (the test suite)
set -euo pipefail
cd "$(dirname "$0")/.."
smoke=0
if [[ ${1:-} == --smoke ]]; then
  smoke=1
  shift
fi
build=${1:-build/release}

reference="$build/tests/engine/serial/interop.exe"
if ((smoke)); then
  min_time=0.001
  rounds=2
  if ! command -v mono >/dev/null || [[ ! -f $reference ]]; then
    echo "serial_ratio: mono or the reference program is missing; skipped"
    exit 77
  fi
else
  min_time=1
  rounds=300
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRACER_BENCH=ON >/dev/null
  cmake --build "$build" -j 8 --target racer_bench serial_tests_reference >/dev/null
fi

csv=$("$build/bench/racer_bench" --benchmark_filter='BM_Save(Write|Read)$' --benchmark_format=csv \
  --benchmark_min_time="$min_time" 2>/dev/null)
ours() { echo "$csv" | awk -F, -v n="\"$1\"" '$1 == n { print $4 }'; }
ours_write=$(ours BM_SaveWrite)
ours_read=$(ours BM_SaveRead)
if [[ -z $ours_write || -z $ours_read ]]; then
  echo "serial_ratio: racer_bench reported no BM_SaveWrite or BM_SaveRead" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
read -r _ _ mono_write _ mono_read _ bytes < <(mono "$reference" bench "$scratch/save.bin" "$rounds")

awk -v ow="$ours_write" -v or="$ours_read" -v mw="$mono_write" -v mr="$mono_read" -v b="$bytes" 'BEGIN {
  printf "save graph: %d bytes (reference)\n", b
  printf "write: ours %.1f us, reference %.1f us, ratio %.3f\n", ow, mw, ow / mw
  printf "read:  ours %.1f us, reference %.1f us, ratio %.3f\n", or, mr, or / mr
}'
