#pragma once
#include <optional>

#include "game/common/Restaurants.h"

namespace game {

// The scroll position that shows the player's progress: by the unlock value, nothing below
// the first band (the scroll view then keeps its scene position).
std::optional<float> MapScrollPosition(Restaurant map, int unlock);

}  // namespace game
