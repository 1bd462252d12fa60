/*
 * Gives a run of tutorial routines bodies that finish without waiting and without touching a
 * preference, a text or an object. A caller can still start them like any longer tutorial step.
 */
#include "game/level_play/TheGameController.h"

namespace game {

// The new-item hints the fit-out starts. They show nothing yet: the in-level tutorials
// give them their steps.
engine::Routine TheGameController::GameTutorial08() { co_return; }
// The lone co_return is needed even with nothing to do: it makes the function a coroutine that
// hands back a proper Routine. With empty braces the function would run off its end without
// returning a value, which is undefined behaviour.
engine::Routine TheGameController::GameTutorial09() { co_return; }
engine::Routine TheGameController::GameTutorial10() { co_return; }
engine::Routine TheGameController::GameTutorial11() { co_return; }
engine::Routine TheGameController::DonutGameTutorial05() { co_return; }
engine::Routine TheGameController::DonutGameTutorial06() { co_return; }
engine::Routine TheGameController::DonutGameTutorial07() { co_return; }
engine::Routine TheGameController::DonutGameTutorial08() { co_return; }
engine::Routine TheGameController::DonutGameTutorial09() { co_return; }
engine::Routine TheGameController::DonutGameTutorial10() { co_return; }
engine::Routine TheGameController::DonutGameTutorial11() { co_return; }
engine::Routine TheGameController::DonutGameTutorial12() { co_return; }
engine::Routine TheGameController::DonutGameTutorial13() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial04() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial05() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial06() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial07() { co_return; }
engine::Routine TheGameController::PizzaGameTutorial08() { co_return; }

}  // namespace game
