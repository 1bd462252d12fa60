#pragma once

namespace engine {
class World;
}

namespace game {

class TheGameController;
struct ProductLibrary;

// The kitchen of each restaurant below the counter (y from about -0.5 to -5): its stations,
// bins, plates, trays and drink machines, every one of them present and shown, and the
// controller's station fields pointing at them so the fit-out can hide and re-skin them.
// The bins name the product templates they place.
void BuildBurgerKitchen(engine::World& world, TheGameController& gc, const ProductLibrary& products);
void BuildDonutKitchen(engine::World& world, TheGameController& gc, const ProductLibrary& products);
void BuildPizzaKitchen(engine::World& world, TheGameController& gc, const ProductLibrary& products);

}  // namespace game
