#include "game/level_play/TheGameController.h"

namespace game {

// The burger restaurant's tutorial steps; they show nothing yet.
engine::Routine TheGameController::GameTutorial() { co_return; }
engine::Routine TheGameController::GameTutorial01() { co_return; }
engine::Routine TheGameController::GameTutorial02() { co_return; }
engine::Routine TheGameController::GameTutorial03() { co_return; }
engine::Routine TheGameController::GameTutorial04() { co_return; }
engine::Routine TheGameController::GameTutorial05() { co_return; }
engine::Routine TheGameController::GameTutorial06() { co_return; }
engine::Routine TheGameController::GameTutorial07() { co_return; }
engine::Routine TheGameController::GameTutorial08() { co_return; }
engine::Routine TheGameController::GameTutorial09() { co_return; }
engine::Routine TheGameController::GameTutorial10() { co_return; }
engine::Routine TheGameController::GameTutorial11() { co_return; }

}  // namespace game
