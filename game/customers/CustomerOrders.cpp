#include "game/customers/TheCustomerController.h"

namespace game {

// The order drawing comes with the order catalogue; until then every customer wants one
// item and shows an empty bubble.
void TheCustomerController::OrderSize() { orderSize = 1; }
void TheCustomerController::unlockedProducts() {}
void TheCustomerController::CustomerOrders() {}

}  // namespace game
