#include "game/level_play/TheGameController.h"

namespace game {

// The restaurant fit-out by unlocks and upgrade levels arrives with the products.
void TheGameController::unlockedProducts() {}
void TheGameController::UpgradeLeveloftheBurgerGame() {}
void TheGameController::unlockedDonutProducts() {}
void TheGameController::UpgradeLeveloftheDonutGame() {}
void TheGameController::unlockedPizzaProducts() {}
void TheGameController::UpgradeLevelofthePizzaGame() {}

}  // namespace game
