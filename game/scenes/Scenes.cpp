#include "game/scenes/Scenes.h"

#include "engine/core/World.h"
#include "game/scenes/PlayScenes.h"

namespace game {

bool IsPlayScene(std::string_view name) {
    return name == "BurgerGame" || name == "DonutGame" || name == "PizzaGame";
}

void RegisterScenes(engine::World& world) {
    world.RegisterScene("BurgerGame", 9, BuildBurgerGame);
    world.RegisterScene("DonutGame", 10, BuildDonutGame);
    world.RegisterScene("PizzaGame", 11, BuildPizzaGame);
}

}  // namespace game
