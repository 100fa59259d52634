#!/usr/bin/env bash
# Sets up, builds (Release) and plays the game on the shipped data: racer
# boots the start scene and a scripted player plays three levels (the
# first-time race at once, then each level picked in the menu's level list)
# through the races and end-of-race screens, prints a line per level, a summary and
# the profile saved in the data folder (the next run continues from it).
# Arguments go to racer (see `racer --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRACER_BENCH=OFF >/dev/null
cmake --build build/release --target racer
exec build/release/app/racer "$@"
