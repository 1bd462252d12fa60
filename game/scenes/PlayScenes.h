/*
 * Scene builders that RegisterScenes binds to build indices 3, 4 and 5.
 */
#pragma once

namespace engine {
class World;
}

namespace game {

void BuildBurgerGame(engine::World& world);
void BuildDonutGame(engine::World& world);
void BuildPizzaGame(engine::World& world);

}  // namespace game
