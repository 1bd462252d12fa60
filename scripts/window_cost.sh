#!/usr/bin/env bash
# Measures what the window costs under a virtual X server with software drawing, one line per
# screen: CPU (percent of one core, user and system time over the run), peak memory, and the
# time from the start to the first frame shown.
#   scripts/window_cost.sh [SCREEN...]
# A screen is "menu" (the main menu), "map" (the burger level map), "level" (pizza level 30, a
# busy level: customers, patience bars, bubbles and timers), "played" (burger level 1 played by
# tests/scripts/win_burger_level1.txt: cooking, flights, payments), or any SCENE or
# SCENE:LEVEL; without one, the first three. BIN (default build/restaurant) and SAMPLE (seconds, default 20) change the binary and
# the length of each sample. Needs Xvfb and time (apt-get install xvfb time).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BIN:-build/restaurant}
seconds=${SAMPLE:-20}
command -v Xvfb >/dev/null || { echo "window_cost: needs Xvfb (apt-get install xvfb)"; exit 1; }
[ -x "$bin" ] || { echo "window_cost: no game at $bin (scripts/build.sh build)"; exit 1; }
[ $# -gt 0 ] || set -- menu map level
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1

for screen in "$@"; do
  extra=()
  case $screen in
    menu) scene=MainMenu level= ;;
    map) scene=Level level= ;;
    level) scene=PizzaGame level=30 ;;
    played) scene=BurgerGame level=1
            extra=(--pref GameTutorial=string:Done --script tests/scripts/win_burger_level1.txt) ;;
    *:*) scene=${screen%%:*} level=${screen#*:} ;;
    *) scene=$screen level= ;;
  esac
  run=(--scene "$scene" --seed 1 --save "$work/save-$scene")
  [ -n "$level" ] && run+=(--level "$level")
  run+=("${extra[@]}")
  start=$(date +%s.%N)
  DISPLAY=$display SDL_AUDIODRIVER=dummy /usr/bin/time -f "%U %S %e %M" -o "$work/time" \
    "$bin" --seconds "$seconds" "${run[@]}" >/dev/null 2>"$work/stderr" || { cat "$work/stderr"; exit 1; }
  read -r user sys elapsed peak <"$work/time"
  first=$(grep -o 'First frame shown at [0-9.]*' "$work/save-$scene/restaurant.log" | awk '{print $5}' || true)
  awk -v u="$user" -v s="$sys" -v e="$elapsed" -v m="$peak" -v f="${first:-0}" -v t="$start" \
      -v sc="$scene${level:+ level $level}" 'BEGIN {
    printf "%-20s %3.0f s: CPU %4.1f %% of one core, peak memory %3.0f MB, first frame after %s\n",
           sc, e, 100 * (u + s) / e, m / 1024, (f > 0 ? sprintf("%.3f s", f - t) : "(not logged)")
  }'
done
