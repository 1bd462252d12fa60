#pragma once
#include <climits>

namespace game {

// A stored stock or counter plus a change, held at the ends of the int range: a save can
// hold any int, and one more than the largest would wrap round to a negative stock.
constexpr int SaturatingAdd(int value, int change) {
    if (change > 0 && value > INT_MAX - change) return INT_MAX;
    if (change < 0 && value < INT_MIN - change) return INT_MIN;
    return value + change;
}

}  // namespace game
