#include "game/common/LoadingScreen.h"

#include "engine/core/World.h"
#include "game/common/SceneSetters.h"

namespace game {

engine::Routine LoadingScreen(engine::World& world, std::string level, engine::CompRef<engine::Image> loadingBar,
                              engine::AsyncOperation& asyncOperation) {
    asyncOperation = world.LoadSceneAsync(level);
    if (!loadingBar && !asyncOperation.isDone())
        world.log.Write("Loading '" + level + "' without a loading bar to fill");
    while (!asyncOperation.isDone()) {
        if (engine::Image* bar = loadingBar.get()) bar->SetFillAmount(asyncOperation.progress() + 0.1f);
        co_await engine::NextFrame();
    }
}

engine::GameObject* LoadingPanelOf(const engine::CompRef<engine::Image>& loadingBar) {
    return loadingBar ? loadingBar->gameObject().transform.parent() : nullptr;
}

void ShowLoadingPanel(const engine::CompRef<engine::Image>& loadingBar) { SetShown(LoadingPanelOf(loadingBar), true); }

}  // namespace game
