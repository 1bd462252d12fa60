#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

namespace game {

// Number of levels of the restaurant whose play scene this is (0 for any other scene).
int LevelCount(std::string_view playScene);
// True when `level` is one of that restaurant's levels; otherwise false with a message.
bool IsValidLevel(std::string_view playScene, int level, std::string& error);
// Writes the level record for that restaurant's level by calling its level operation by
// name on a map controller, as the level's button on the map does. A level outside the
// range writes nothing, logs and returns false.
bool ChooseLevel(engine::World& world, std::string_view playScene, int level);

// The ten fields of the level record under their code names.
nlohmann::json ReportLevelRecord();

}  // namespace game
