#pragma once

namespace engine {
class World;
}

namespace game {

// The main menu, "MainMenu": play, settings, free coins, rate, share and the exit dialog.
void BuildMainMenu(engine::World& world);
// The restaurant selection, "ShopStage": the three restaurants on a horizontal scroll view.
void BuildShopStage(engine::World& world);

}  // namespace game
