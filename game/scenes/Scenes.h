#pragma once
#include <string_view>

namespace engine {
class World;
}

namespace game {

// Registers every scene of the game with its build index.
void RegisterScenes(engine::World& world);
// "BurgerGame", "DonutGame" or "PizzaGame".
bool IsPlayScene(std::string_view name);

}  // namespace game
