#include "game/level_play/TheGameController.h"

namespace game {

// The first-level tutorials arrive with the tutorial panel; until then they show nothing.
engine::Routine TheGameController::GameTutorial() { co_return; }
engine::Routine TheGameController::DonutGameTutorial() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial() { co_return; }

}  // namespace game
