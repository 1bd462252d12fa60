#include "game/customers/TheCustomerController.h"

namespace game {

// Serving comes with the kitchen; until then nobody can be served.
bool TheCustomerController::CheckOrder(int) { return false; }
bool TheCustomerController::GetOneProduct(int) { return false; }
void TheCustomerController::CorrectOrder(int) {}
void TheCustomerController::AnimateCoin() {}

}  // namespace game
