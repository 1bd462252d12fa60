#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class World;
class GameObject;
}

namespace game {

// The timer bar of a drink station, "ProcessBar_" and the station's name, at `position`:
// hidden until the station works, its first child the icon shown beside it. Drink bars hang
// under "DrinkProcessBars", which the level interface hides while the game is stopped.
engine::GameObject& DrinkBar(engine::World& world, const std::string& stationName, engine::Vec3 position);

}  // namespace game
