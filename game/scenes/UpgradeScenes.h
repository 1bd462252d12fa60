#pragma once

namespace engine {
class World;
}

namespace game {

// The upgrade screens of the three restaurants: their kitchen items, the shared confirm,
// lock and full panels, the coins, the back button and, on the burger screen, the tutorial.
void BuildUpgrade(engine::World& world);
void BuildDonutUpgrade(engine::World& world);
void BuildPizzaUpgrade(engine::World& world);

}  // namespace game
