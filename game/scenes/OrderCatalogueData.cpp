/*
 * Fills a customer's lists of dishes for one restaurant from the product library. Each dish gets
 * an array ordered by level, and availableProducts then picks the level 1 entries as the starting
 * catalogue. The position in these lists carries the meaning, so the order of the pushes and of
 * the initialisers matters. The product templates have to exist in the library before this runs.
 */
#include "game/scenes/OrderCatalogueData.h"

#include "game/customers/TheCustomerController.h"

namespace game {

namespace {

using Refs = std::vector<engine::ObjRef>;

// The level 1 to 3 templates of a burger or donut dish.
Refs byLevel(const ProductLibrary& lib, int productID) {
    // Level n ends up at index n - 1, so index 0 is the level 1 template that the starting
    // catalogues take.
    Refs out;
    for (int level = 1; level <= 3; ++level)
        out.push_back(lib.get(ProductTemplateName(productID, level, DishShortName(productID))));
    return out;
}

// 0-2 the plain pizza by topping level; 3i + V the mix i at vegetable level V + 1.
Refs pizzaArray(const ProductLibrary& lib, int base) {
    // The plain pizza goes in first, so mix 1 starts at index 3. Mix 2 at vegetable level 3, for
    // instance, lands at 3 × 2 + 2 = 8.
    Refs out;
    for (int level = 1; level <= 3; ++level) out.push_back(lib.get(PizzaTemplateName(base, 0, level)));
    for (int code = 1; code < kPizzaVariants; ++code)
        for (int level = 1; level <= 3; ++level) out.push_back(lib.get(PizzaTemplateName(base, code, level)));
    return out;
}

}  // namespace

// Only the lists of the given restaurant are written; those of the other two stay as they were.
void FillOrderCatalogue(TheCustomerController& c, Restaurant restaurant, const ProductLibrary& lib) {
    switch (restaurant) {
        case Restaurant::Burger:
            c.burgerProducts = byLevel(lib, kBurgerID);
            c.colaProducts = byLevel(lib, kCokeID);
            c.hotdogProducts = byLevel(lib, kHotDogID);
            c.hotdogKetchupProducts = byLevel(lib, kHotDogKetchupID);
            c.burgerTomatoProducts = byLevel(lib, kBurgerTomatoID);
            c.burgerCheeseProducts = byLevel(lib, kBurgerCheeseID);
            c.burgerFullProducts = byLevel(lib, kBurgerTomatoCheeseID);
            // Copies references out of the arrays, so the arrays must be filled first. The slot
            // order follows the assignments above, and a slot number stands for a dish, not for a
            // level.
            c.availableProducts = {c.burgerProducts[0],       c.colaProducts[0],         c.hotdogProducts[0],
                                   c.hotdogKetchupProducts[0], c.burgerTomatoProducts[0], c.burgerCheeseProducts[0],
                                   c.burgerFullProducts[0]};
            break;
        case Restaurant::Donut:
            c.donutProducts = byLevel(lib, kDonutID);
            c.chocoDonutProducts = byLevel(lib, kChocoID);
            c.chocoSprinkDonutProducts = byLevel(lib, kChocoSprinkID);
            c.strawDonutProducts = byLevel(lib, kStrawID);
            c.strawSprinkDonutProducts = byLevel(lib, kStrawSprinkID);
            c.shakeProducts = byLevel(lib, kShakeID);
            c.shakeFruitProducts = byLevel(lib, kShakeFruitID);
            c.shakeWaferProducts = byLevel(lib, kShakeWaferID);
            c.availableProducts = {c.donutProducts[0],      c.chocoDonutProducts[0], c.chocoSprinkDonutProducts[0],
                                   c.strawDonutProducts[0], c.strawSprinkDonutProducts[0], c.shakeProducts[0],
                                   c.shakeFruitProducts[0], c.shakeWaferProducts[0]};
            break;
        case Restaurant::Pizza: {
            c.chickenPizzaProducts = pizzaArray(lib, kChicken);
            c.meatPizzaProducts = pizzaArray(lib, kMeat);
            c.prownsPizzaProducts = pizzaArray(lib, kPrawns);
            c.sausagePizzaProducts = pizzaArray(lib, kSausage);
            // Drinks have no levels here: the index is the drink number, the same one the template
            // name is made from.
            c.softDrinkProducts = {lib.get(SoftDrinkTemplateName(0)), lib.get(SoftDrinkTemplateName(1)),
                                   lib.get(SoftDrinkTemplateName(2))};
            // Sets the full size first because the slots are then written by index, not appended.
            // Slot 0 is the cheese pizza and 33 to 35 are the drinks, which leaves 1 to 32 for the
            // four bases, eight slots each.
            c.availableProducts.assign(36, {});
            c.availableProducts[0] = lib.get(ProductTemplateName(kCheeseID, 1, "Cheese"));
            // The position in this array is used as the base number for PizzaCatalogueSlot, so the
            // order has to agree with the numbers behind kChicken, kMeat, kPrawns and kSausage.
            // Otherwise a pizza would land in another base's slot.
            const Refs* arrays[4] = {&c.chickenPizzaProducts, &c.meatPizzaProducts, &c.prownsPizzaProducts,
                                     &c.sausagePizzaProducts};
            // Takes the level 1 entry of each variant: for base 1 and code 2 that is index 6 of
            // the meat array, mix 2 at vegetable level 1.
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
