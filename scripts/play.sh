#!/usr/bin/env bash
# Installs what is missing, builds the game (only the game: not its tests or benchmarks) and
# starts it. Extra arguments go to the game. Quiet when there is nothing to build, one line
# while it builds, and the build's own output when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake --build build --target restaurant --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" 2>&1 |
     tee "$log" | awk '/Building|Linking/ && !told { print "Building the game..."; told = 1; fflush() }'; then
  grep -v -e 'Re-checking globbed directories' "$log" >&2
  exit 1
fi
rm -f "$log"
exec build/restaurant "$@"
