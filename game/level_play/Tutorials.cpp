#include "game/level_play/TheGameController.h"

namespace game {

// What every tutorial shares; the steps come with the tutorial panel.
void TheGameController::GameTutOff() {}
void TheGameController::DestroyBurningPanel() {}

}  // namespace game
