#!/usr/bin/env bash
# The engine knows nothing of restaurants: fails when a file under engine/ includes anything
# from game/ or app/, or names a food, drink or kitchen station.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
if grep -rnE '#include[[:space:]]*"(game|app)/' engine; then
  echo "engine/ includes game or app code (above)"
  status=1
fi
words='burgers?|pizzas?|donuts?|doughnuts?|hot ?dogs?|patty|patties|sausages?|cheese|tomato(es)?|ketchup|cola|milkshakes?|juices?|lemonade|soda|salami|prawns?|chicken|olives?|mushrooms?|fryers?|grills?|ovens?|stoves?|juicers?|dispensers?|kitchens?'
if grep -rniwE "$words" engine; then
  echo "engine/ names a food, drink or station (above); such things belong in game/"
  status=1
fi
exit $status
