#pragma once
#include <vector>

#include "game/progression/LevelTable.h"

namespace engine {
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
MapLayout LevelPathLayout(LevelMap map);

}  // namespace game
