#pragma once
#include "game/common/ProductTable.h"
#include "game/scenes/ProductTemplates.h"

namespace game {

class TheCustomerController;

// Fills a customer template's catalogue template arrays and its starting catalogue (7
// burger, 8 donut or 36 pizza slots, every dish at level 1; the pizza slot 0 is the plain
// cheese pizza).
void FillOrderCatalogue(TheCustomerController& customer, Restaurant restaurant, const ProductLibrary& products);

}  // namespace game
