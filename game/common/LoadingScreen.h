#pragma once
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace engine {
class GameObject;
class World;
}

namespace game {

// The screens' scene change: loads `level` in the background and, each frame until the new
// scene takes over, fills `loadingBar` with the load's progress + 0.1, from the frame it starts.
// It neither shows nor hides the loading panel (ShowLoadingPanel does, just before a load
// the player watches); the routine ends with the old scene.
// A screen's member:  engine::Routine LoadingScreen(std::string level)
//                     { return game::LoadingScreen(world(), std::move(level), loadingBar, asyncOperation); }
// started at once:    StartRoutine(LoadingScreen("ShopStage"));
engine::Routine LoadingScreen(engine::World& world, std::string level, engine::CompRef<engine::Image> loadingBar,
                              engine::AsyncOperation& asyncOperation);

// The loading panel is the loading bar's parent; none without a bar.
engine::GameObject* LoadingPanelOf(const engine::CompRef<engine::Image>& loadingBar);
// Shows the loading panel over the screen, before the screen starts its load.
void ShowLoadingPanel(const engine::CompRef<engine::Image>& loadingBar);

}  // namespace game
