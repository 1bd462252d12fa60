#!/usr/bin/env bash
# Writes seeded headless reports of every scene (and a few kept plays) into a folder, so two
# builds can be compared byte for byte: reports.sh BINARY OUTDIR, then diff -r the two folders.
set -euo pipefail
bin=$(realpath "$1"); out=$(realpath -m "$2")
here="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$out"
save=$(mktemp -d)  # its own, so two runs side by side keep apart
done_prefs=(--pref GameTutorial=string:Done --pref DonutGameTutorial=string:Done
            --pref PizzaGameTutorial=string:Done)
rich_prefs=(--pref TotalCoins=float:50000 --pref UnlockLevel=int:31 --pref DonutUnlockLevel=int:61
            --pref PizzaUnlockLevel=int:40 --pref DonutStage=string:Done --pref PizzaStage=string:Done)

run() {  # run NAME ARGS...: one fresh save, one report
  local name=$1; shift
  rm -rf "$save"; mkdir -p "$save"
  "$bin" --headless --seed 7 --save "$save" --report "$out/$name.json" "$@" >/dev/null 2>&1 || true
}

for scene in Startup MainMenu ShopStage Level LevelDonut PizzaLevel Upgrade DonutUpgrade PizzaUpgrade BoostShop; do
  run "$scene-fresh" --scene "$scene" --seconds 12
  run "$scene-rich" --scene "$scene" --seconds 12 "${rich_prefs[@]}" "${done_prefs[@]}"
done
for level in 1 2 5 11 30; do
  run "BurgerGame-$level" --scene BurgerGame --level "$level" --seconds 60 "${done_prefs[@]}"
done
for level in 1 2 10 35 60; do
  run "DonutGame-$level" --scene DonutGame --level "$level" --seconds 60 "${done_prefs[@]}"
  run "PizzaGame-$level" --scene PizzaGame --level "$level" --seconds 60 "${done_prefs[@]}"
done
run BurgerGame-1-tutorial --scene BurgerGame --level 1 --seconds 40
run DonutGame-1-tutorial --scene DonutGame --level 1 --seconds 40
run PizzaGame-1-tutorial --scene PizzaGame --level 1 --seconds 40
# Kept plays, each from the scene its first lines name.
run play-startup-win-level1 --seconds 40 --script "$here/tests/scripts/startup_win_level1.txt"
run play-menus-round-trip --seconds 30 --script "$here/tests/scripts/menus_round_trip.txt"
run play-burger-tutorial --scene BurgerGame --level 1 --seconds 30 --script "$here/tests/scripts/burger_tutorial.txt"
run play-donut-tutorial --scene DonutGame --level 1 --seconds 30 --script "$here/tests/scripts/donut_tutorial.txt"
run play-pizza-tutorial --scene PizzaGame --level 1 --seconds 30 --script "$here/tests/scripts/pizza_tutorial.txt"
run play-pizza-burn --scene PizzaGame --level 2 --seconds 30 "${done_prefs[@]}" --script "$here/tests/scripts/pizza_burn.txt"
run play-upgrade-grill --scene Upgrade --seconds 10 --pref TotalCoins=float:300 --script "$here/tests/scripts/upgrade_grill.txt"
run play-map-boost --scene Level --seconds 20 --pref TotalRapidCook=int:1 --script "$here/tests/scripts/map_boost_rapid.txt"
rm -rf "$save"
ls "$out" | wc -l | xargs echo "reports written:"
