#!/usr/bin/env bash
# Sets up, builds (Release) and runs the headless game on the shipped data.
# Arguments go to racer (see `racer --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRACER_BENCH=OFF >/dev/null
cmake --build build/release --target racer
exec build/release/app/racer "$@"
