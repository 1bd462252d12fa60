#!/usr/bin/env bash
# Installs what is missing, builds the game (only the game: not its tests or benchmarks) and
# starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target restaurant --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
exec build/restaurant "$@"
