#include "game/level_play/TheGameController.h"

namespace game {

// The donut restaurant's tutorial steps; they show nothing yet.
engine::Routine TheGameController::DonutGameTutorial() { co_return; }
void TheGameController::DonutGameTutorial01() {}
void TheGameController::DonutGameTutorial02() {}
void TheGameController::DonutGameTutorial03() {}
engine::Routine TheGameController::DonutGameTutorial04() { co_return; }
engine::Routine TheGameController::DonutGameTutorial05() { co_return; }
engine::Routine TheGameController::DonutGameTutorial06() { co_return; }
engine::Routine TheGameController::DonutGameTutorial07() { co_return; }
engine::Routine TheGameController::DonutGameTutorial08() { co_return; }
engine::Routine TheGameController::DonutGameTutorial09() { co_return; }
engine::Routine TheGameController::DonutGameTutorial10() { co_return; }
engine::Routine TheGameController::DonutGameTutorial11() { co_return; }
engine::Routine TheGameController::DonutGameTutorial12() { co_return; }
engine::Routine TheGameController::DonutGameTutorial13() { co_return; }

}  // namespace game
