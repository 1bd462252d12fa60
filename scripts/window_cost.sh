#!/usr/bin/env bash
# Measures what the window costs while a level plays, under a virtual X server with software
# drawing: CPU (percent of one core), peak memory, and the time to the first frame shown.
#   scripts/window_cost.sh [BINARY] [SECONDS] [SCENE LEVEL]
# Without a scene, a fresh player goes from the start through the main menu (which sets the
# game's target frame rate) to burger level 1; with one, that level starts at once, at the
# window's own default rate. Needs Xvfb and time (apt-get install xvfb time); prints one line.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/restaurant}
seconds=${2:-40}
scene=${3:-}
level=${4:-1}
command -v Xvfb >/dev/null || { echo "window_cost: needs Xvfb (apt-get install xvfb)"; exit 1; }
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
if [ -n "$scene" ]; then
  run=(--scene "$scene" --level "$level" --pref GameTutorial=string:Done)
else
  printf '2 tap PlayButton\n3.5 tap BurgerShop\n9 tap Level001\n9.5 tap PlayLevel\n' >"$work/menu.txt"
  run=(--scene Startup --script "$work/menu.txt")
  scene="Startup, the menu, then BurgerGame"
fi
start=$(date +%s.%N)
DISPLAY=$display SDL_AUDIODRIVER=dummy /usr/bin/time -f "%U %S %e %M" -o "$work/time" \
  "$bin" --seconds "$seconds" "${run[@]}" --seed 1 --save "$work/save" >/dev/null 2>"$work/stderr" ||
  { cat "$work/stderr"; exit 1; }
read -r user sys elapsed peak <"$work/time"
# a run of one frame, start to exit: comparable across builds that do not log their first frame
one_start=$(date +%s.%N)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --seconds 0 --seed 1 --save "$work/save1" >/dev/null 2>&1
one=$(awk -v a="$one_start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }')
first=$(grep -o 'First frame shown at [0-9.]*' "$work/save/restaurant.log" | awk '{print $5}' || true)
awk -v u="$user" -v s="$sys" -v e="$elapsed" -v m="$peak" -v f="${first:-0}" -v t="$start" -v sc="$scene" \
    -v l="$level" -v one="$one" 'BEGIN {
  printf "%s level %s for %.0f s: CPU %.1f %% of one core, peak memory %.0f MB, first frame after %s, a one-frame run %s s\n",
         sc, l, e, 100 * (u + s) / e, m / 1024, (f > 0 ? sprintf("%.3f s", f - t) : "(not logged)"), one
}'
