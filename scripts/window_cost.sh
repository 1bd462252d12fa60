#!/usr/bin/env bash
# Measures what the window costs while a level plays, under a virtual X server with software
# drawing: CPU (percent of one core), peak memory, and the time to the first frame shown.
#   scripts/window_cost.sh [BINARY] [SECONDS] [SCENE] [LEVEL]
# Needs Xvfb (apt-get install xvfb); prints one line of figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/restaurant}
seconds=${2:-20}
scene=${3:-PizzaGame}
level=${4:-30}
command -v Xvfb >/dev/null || { echo "window_cost: needs Xvfb (apt-get install xvfb)"; exit 1; }
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
start=$(date +%s.%N)
DISPLAY=$display SDL_AUDIODRIVER=dummy /usr/bin/time -f "%U %S %e %M" -o "$work/time" \
  "$bin" --seconds "$seconds" --scene "$scene" --level "$level" --seed 1 --save "$work/save" \
  --pref GameTutorial=string:Done >/dev/null 2>"$work/stderr" || { cat "$work/stderr"; exit 1; }
read -r user sys elapsed peak <"$work/time"
# a run of one frame, start to exit: comparable across builds that do not log their first frame
one_start=$(date +%s.%N)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --seconds 0 --scene "$scene" --level "$level" --seed 1 \
  --save "$work/save1" --pref GameTutorial=string:Done >/dev/null 2>&1
one=$(awk -v a="$one_start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }')
first=$(grep -o 'First frame shown at [0-9.]*' "$work/save/restaurant.log" | awk '{print $5}' || true)
awk -v u="$user" -v s="$sys" -v e="$elapsed" -v m="$peak" -v f="${first:-0}" -v t="$start" -v sc="$scene" \
    -v l="$level" -v one="$one" 'BEGIN {
  printf "%s level %s for %.0f s: CPU %.1f %% of one core, peak memory %.0f MB, first frame after %s, a one-frame run %s s\n",
         sc, l, e, 100 * (u + s) / e, m / 1024, (f > 0 ? sprintf("%.3f s", f - t) : "(not logged)"), one
}'
