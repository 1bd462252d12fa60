#include "game/scenes/OrderCatalogueData.h"

#include "game/customers/TheCustomerController.h"

namespace game {

namespace {

using Refs = std::vector<engine::ObjRef>;

// The level 1 to 3 templates of a burger or donut dish.
Refs byLevel(const ProductLibrary& lib, int productID) {
    Refs out;
    for (int level = 1; level <= 3; ++level)
        out.push_back(lib.get(ProductTemplateName(productID, level, DishShortName(productID))));
    return out;
}

// 0-2 the plain pizza by topping level; 3i + V the mix i at vegetable level V + 1.
Refs pizzaArray(const ProductLibrary& lib, int base) {
    Refs out;
    for (int level = 1; level <= 3; ++level) out.push_back(lib.get(PizzaTemplateName(base, 0, level)));
    for (int code = 1; code < kPizzaVariants; ++code)
        for (int level = 1; level <= 3; ++level) out.push_back(lib.get(PizzaTemplateName(base, code, level)));
    return out;
}

}  // namespace

void FillOrderCatalogue(TheCustomerController& c, Restaurant restaurant, const ProductLibrary& lib) {
    switch (restaurant) {
        case Restaurant::Burger:
            c.burgerProducts = byLevel(lib, 1);
            c.colaProducts = byLevel(lib, 5);
            c.hotdogProducts = byLevel(lib, 3);
            c.hotdogKetchupProducts = byLevel(lib, 6);
            c.burgerTomatoProducts = byLevel(lib, 7);
            c.burgerCheeseProducts = byLevel(lib, 8);
            c.burgerFullProducts = byLevel(lib, 9);
            c.availableProducts = {c.burgerProducts[0],       c.colaProducts[0],         c.hotdogProducts[0],
                                   c.hotdogKetchupProducts[0], c.burgerTomatoProducts[0], c.burgerCheeseProducts[0],
                                   c.burgerFullProducts[0]};
            break;
        case Restaurant::Donut:
            c.donutProducts = byLevel(lib, 10);
            c.chocoDonutProducts = byLevel(lib, 11);
            c.chocoSprinkDonutProducts = byLevel(lib, 12);
            c.strawDonutProducts = byLevel(lib, 13);
            c.strawSprinkDonutProducts = byLevel(lib, 14);
            c.shakeProducts = byLevel(lib, 15);
            c.shakeFruitProducts = byLevel(lib, 16);
            c.shakeWaferProducts = byLevel(lib, 17);
            c.availableProducts = {c.donutProducts[0],      c.chocoDonutProducts[0], c.chocoSprinkDonutProducts[0],
                                   c.strawDonutProducts[0], c.strawSprinkDonutProducts[0], c.shakeProducts[0],
                                   c.shakeFruitProducts[0], c.shakeWaferProducts[0]};
            break;
        case Restaurant::Pizza: {
            c.chickenPizzaProducts = pizzaArray(lib, kChicken);
            c.meatPizzaProducts = pizzaArray(lib, kMeat);
            c.prownsPizzaProducts = pizzaArray(lib, kPrawns);
            c.sausagePizzaProducts = pizzaArray(lib, kSausage);
            c.softDrinkProducts = {lib.get(SoftDrinkTemplateName(0)), lib.get(SoftDrinkTemplateName(1)),
                                   lib.get(SoftDrinkTemplateName(2))};
            c.availableProducts.assign(36, {});
            c.availableProducts[0] = lib.get(ProductTemplateName(21, 1, "Cheese"));
            const Refs* arrays[4] = {&c.chickenPizzaProducts, &c.meatPizzaProducts, &c.prownsPizzaProducts,
                                     &c.sausagePizzaProducts};
            for (int base = 0; base < 4; ++base)
                for (int code = 0; code < kPizzaVariants; ++code)
                    c.availableProducts[static_cast<std::size_t>(PizzaCatalogueSlot(base, code))] =
                        (*arrays[base])[static_cast<std::size_t>(code == 0 ? 0 : 3 * code)];
            for (int d = 0; d < 3; ++d) c.availableProducts[static_cast<std::size_t>(33 + d)] = c.softDrinkProducts[static_cast<std::size_t>(d)];
            break;
        }
    }
}

}  // namespace game
