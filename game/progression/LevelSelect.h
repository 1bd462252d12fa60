#pragma once
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

// Number of levels of the restaurant whose play scene this is (0 for any other scene).
int LevelCount(std::string_view playScene);
// True when `level` is one of that restaurant's levels; otherwise false with a message.
bool IsValidLevel(std::string_view playScene, int level, std::string& error);
// Writes the level record for that restaurant's level, as choosing it on the map does.
void ChooseLevel(engine::World& world, std::string_view playScene, int level);

}  // namespace game
