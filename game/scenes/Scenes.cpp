#include "game/scenes/Scenes.h"

#include "engine/core/World.h"
#include "game/common/Restaurants.h"
#include "game/scenes/BoostShop.h"
#include "game/scenes/LevelMaps.h"
#include "game/scenes/MenuScenes.h"
#include "game/scenes/PlayScenes.h"
#include "game/scenes/StartupScene.h"
#include "game/scenes/UpgradeScenes.h"

namespace game {

bool IsPlayScene(std::string_view name) {
    return RestaurantOfScene(name, SceneKind::Play) != nullptr;
}

// The build order: "Startup" 0, "MainMenu" 1, "ShopStage" 2, the play scenes "BurgerGame" 3,
// "DonutGame" 4, "PizzaGame" 5, the maps "Level" 6, "LevelDonut" 7, "PizzaLevel" 8, the upgrade
// screens "Upgrade" 9, "DonutUpgrade" 10, "PizzaUpgrade" 11, and "BoostShop" 12.
void RegisterScenes(engine::World& world) {
    world.RegisterScene("Startup", 0, BuildStartup);
    world.RegisterScene("MainMenu", 1, BuildMainMenu);
    world.RegisterScene("ShopStage", 2, BuildShopStage);
    world.RegisterScene("BurgerGame", 3, BuildBurgerGame);
    world.RegisterScene("DonutGame", 4, BuildDonutGame);
    world.RegisterScene("PizzaGame", 5, BuildPizzaGame);
    world.RegisterScene("Level", 6, BuildBurgerMap);
    world.RegisterScene("LevelDonut", 7, BuildDonutMap);
    world.RegisterScene("PizzaLevel", 8, BuildPizzaMap);
    world.RegisterScene("Upgrade", 9, BuildUpgrade);
    world.RegisterScene("DonutUpgrade", 10, BuildDonutUpgrade);
    world.RegisterScene("PizzaUpgrade", 11, BuildPizzaUpgrade);
    world.RegisterScene("BoostShop", 12, BuildBoostShop);
}

}  // namespace game
