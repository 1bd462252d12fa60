#include "game/common/CoinText.h"

#include <cmath>

namespace game {

std::string CoinText(float coins) {
    if (std::isnan(coins)) return "0";
    // Clamped as a double before the conversion, so no float is out of the integer's range.
    const double whole = std::trunc(static_cast<double>(coins));
    const double most = static_cast<double>(kMostCoinsShown);
    const long long shown = static_cast<long long>(whole > most ? most : whole < -most ? -most : whole);
    return std::to_string(shown);
}

}  // namespace game
