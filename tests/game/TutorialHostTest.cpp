#include <functional>
#include <string>

#include "game/common/PrefKeys.h"
#include "support/SceneFixture.h"

namespace {

using TutorialHost = SceneFixture;

// A tutorial step may run on the kitchen object whose tap moved it on. When the game
// controller it talks through goes while it waits, the step ends there: nothing after the
// wait runs (and nothing touches the controller that is gone).
TEST_F(TutorialHost, AStepRunningOnAKitchenObjectEndsWhenTheGameControllerGoes) {
    struct Case {
        const char* scene;
        const char* object;  // where the step runs
        const char* tutorial;
        std::function<engine::Routine(game::TheGameController&)> step;
        const char* doneAfterTheWait;  // the key the step writes "Done" after its first wait
    };
    const Case cases[] = {
        {.scene = "BurgerGame", .object = "Plate01", .tutorial = "GameTutorial",
         .step = [](game::TheGameController& gc) { return gc.GameTutorial05(); }, .doneAfterTheWait = "CokeTutorial"},
        {.scene = "DonutGame", .object = "Tray01", .tutorial = "DonutGameTutorial",
         .step = [](game::TheGameController& gc) { return gc.DonutGameTutorial04(); },
         .doneAfterTheWait = "DonutGameTutorial"},
        {.scene = "PizzaGame", .object = "Pan", .tutorial = "PizzaGameTutorial",
         .step = [](game::TheGameController& gc) { return gc.PizzaGameTutorial03(); },
         .doneAfterTheWait = "PizzaGameTutorial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        game::TheLevelManager::currentLevel = 1;
        load(c.scene);
        frames(1);
        world.prefs.SetString(c.tutorial, "Active");  // the walkthrough runs
        world.prefs.SetString(c.doneAfterTheWait, "");
        auto* gc = findTagged<game::TheGameController>("GameController");
        engine::GameObject* host = world.Find(c.object);
        ASSERT_NE(gc, nullptr);
        ASSERT_NE(host, nullptr);
        host->GetComponent<engine::Component>()->StartRoutine(c.step(*gc));
        world.Destroy(&gc->gameObject());
        step(6);
        EXPECT_EQ(world.prefs.GetString(c.doneAfterTheWait, "?"), "");
        EXPECT_EQ(world.Find("GameController"), nullptr);
    }
}

}  // namespace
