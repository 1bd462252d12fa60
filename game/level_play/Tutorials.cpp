#include "game/level_play/TheGameController.h"

namespace game {

// The first-level tutorials arrive with the tutorial panel; until then they show nothing.
engine::Routine TheGameController::GameTutorial() { co_return; }
engine::Routine TheGameController::DonutGameTutorial() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial() { co_return; }
engine::Routine TheGameController::GameTutorial06() { co_return; }

// The kitchen's tutorial steps: called where their event happens, shown with the panel.
engine::Routine TheGameController::GameTutorial01() { co_return; }
engine::Routine TheGameController::GameTutorial02() { co_return; }
engine::Routine TheGameController::GameTutorial03() { co_return; }
engine::Routine TheGameController::GameTutorial04() { co_return; }
engine::Routine TheGameController::GameTutorial05() { co_return; }
engine::Routine TheGameController::GameTutorial07() { co_return; }
void TheGameController::DonutGameTutorial01() {}
void TheGameController::DonutGameTutorial02() {}
void TheGameController::DonutGameTutorial03() {}
engine::Routine TheGameController::DonutGameTutorial04() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial01() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial02() { co_return; }
void TheGameController::DestroyBurningPanel() {}

}  // namespace game
