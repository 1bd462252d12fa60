#pragma once
#include <string>

namespace game {

// The largest coin count a counter shows; a bigger stored total (or +infinity) shows this.
inline constexpr long long kMostCoinsShown = 999'999'999;

// A stored coin total as every coin counter shows it: whole coins in plain digits ("1000000",
// "12345678"), the fraction dropped. Any float is safe: a value no counter can show whole
// (NaN) shows 0, and totals past a billion either way show the nearest end of the range.
std::string CoinText(float coins);

}  // namespace game
