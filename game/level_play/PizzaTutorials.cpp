#include "game/level_play/TheGameController.h"

namespace game {

// The pizza restaurant's tutorial steps; they show nothing yet.
engine::Routine TheGameController::PizzaGameTutorial() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial01() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial02() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial03() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial04() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial05() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial06() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial07() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial08() { co_return; }

}  // namespace game
