#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

#include "game/progression/LevelTable.h"

namespace engine {
class Text;
class World;
}

namespace game {

// The level maps "Level", "LevelDonut" and "PizzaLevel": the path of level buttons in a
// scroll view, the counters, the level panel, the boost panel, the notices and panels, all
// wired to the map's TheLevelManager.
void BuildBurgerMap(engine::World& world);
void BuildDonutMap(engine::World& world);
void BuildPizzaMap(engine::World& world);

// Where the map's level buttons sit along the scroll content (canvas pixels from its left
// edge, level 1 first), and how wide that content is. Laid out so that the level a player
// has reached is in view at the scroll position the map turns to for it.
struct MapLayout {
    std::vector<float> x;
    float contentWidth = 0;
};
MapLayout LevelPathLayout(Restaurant map);

// A coin or gem count on its badge ("coin_counter", "gem_counter"), as the maps and the boost
// shop show them: "<name>Badge" with its label "<name>Text".
engine::CompRef<engine::Text> MapCounter(engine::World& w, const std::string& name, engine::ScreenRect rect,
                                         const std::string& look);

}  // namespace game
