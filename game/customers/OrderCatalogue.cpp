/*
 * Turns stored upgrade levels into catalogue entries, with one method for each kind of restaurant
 * menu. Each method reads its levels through a local Catalogue, places templates with put, and
 * passes the result to look where a sprite must change. Levels run from 1 to 3 while list entries
 * and looks count from 0, hence the many "- 1" terms. A level outside the accepted range leaves
 * the slots concerned as they were.
 */
#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/common/ProductTable.h"
#include "game/common/PrefKeys.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/TheProductController.h"

// The order catalogue: which product template stands in each slot, and which look it
// shows, by the stored upgrade levels. Looks are set on the shared templates, so every
// later icon of that template shows them.
namespace game {

namespace {

// Holds a reference to the customer, so it must not outlive it; the methods below use it as a
// local. put returns an empty reference on failure and look ignores one, which is why the two
// calls can be nested without a check.
class Catalogue {
public:
    explicit Catalogue(TheCustomerController& c) : c_(c) {}

    int level(std::string_view stem, int defaultLevel) const {
        return c_.world().prefs.GetInt(pref::ItemLevel(stem).name, defaultLevel);
    }

    // Slot `slot` = entry `entry` of `list`; the template placed, or null (logged) when
    // either lies outside its array.
    engine::ObjRef put(int slot, const std::vector<engine::ObjRef>& list, int entry, std::string_view what) {
        auto& slots = c_.availableProducts;
        if (slot < 0 || slot >= static_cast<int>(slots.size()) || entry < 0 ||
            entry >= static_cast<int>(list.size())) {
            c_.world().log.Write("Catalogue slot " + std::to_string(slot) + " from " + std::string(what) + " entry " +
                                 std::to_string(entry) + " is outside the arrays; slot left as it was");
            return {};
        }
        slots[static_cast<std::size_t>(slot)] = list[static_cast<std::size_t>(entry)];
        return list[static_cast<std::size_t>(entry)];
    }

    // Sets a template's sprite to its own look k.
    void look(const engine::ObjRef& templ, int k) {
        if (!templ) return;
        auto* product = templ->GetComponent<TheProductController>();
        auto* sprite = templ->GetComponent<engine::SpriteRenderer>();
        if (!product || !sprite || k < 0 || k >= static_cast<int>(product->donutProductStages.size())) {
            c_.world().log.Write("Template " + templ->name + " has no look " + std::to_string(k));
            return;
        }
        sprite->sprite = product->donutProductStages[static_cast<std::size_t>(k)];
    }

private:
    TheCustomerController& c_;
};

bool isLevel(int v) { return v >= 1 && v <= 3; }

}  // namespace

// The defaults decide what exists before anything is stored: burgers and cola start at level 1,
// while hot dogs start at 0 and so get no slot. Burger level 2 puts entry 1 of each burger list
// into slots 0, 4, 5 and 6.
void TheCustomerController::ProductLevel() {
    Catalogue cat(*this);
    const int B = cat.level(pref::k03_BurgerBun, 1);
    const int G = cat.level(pref::k02_Glass, 1);
    const int H = cat.level(pref::k03_HotDogBun, 0);
    if (isLevel(B)) {
        cat.put(0, burgerProducts, B - 1, "burgerProducts");
        cat.put(4, burgerTomatoProducts, B - 1, "burgerTomatoProducts");
        cat.put(5, burgerCheeseProducts, B - 1, "burgerCheeseProducts");
        cat.put(6, burgerFullProducts, B - 1, "burgerFullProducts");
    }
    if (isLevel(G)) cat.put(1, colaProducts, G - 1, "colaProducts");
    if (isLevel(H)) {
        cat.put(2, hotdogProducts, H - 1, "hotdogProducts");
        cat.put(3, hotdogKetchupProducts, H - 1, "hotdogKetchupProducts");
    }
}

void TheCustomerController::DonutProductLevel() {
    Catalogue cat(*this);
    const int D = cat.level(pref::k06_Donut, 1);
    // A stored donut level of 0 counts as 1, so the plain donut is still offered.
    const int d = D == 0 ? 1 : D;

    struct Coating {
        std::string_view bowl;
        std::string_view sprinkles;
        const std::vector<engine::ObjRef>& coated;
        const std::vector<engine::ObjRef>& sprinkled;
        int coatedSlot;
        const char* exception;
    };
    const Coating passes[] = {
        {pref::k08_ChocoBowl, pref::k09_ChocoSprink, chocoDonutProducts, chocoSprinkDonutProducts, 1,
         "Donut, Choco & Sprinkling Customer Order Exception"},
        {pref::k01_StrawBowl, pref::k02_StrawSprink, strawDonutProducts, strawSprinkDonutProducts, 3,
         "Donut, Straw & Sprinkling Customer Order Exception"},
    };
    for (const Coating& p : passes) {
        const int b = cat.level(p.bowl, 0);
        const int s = cat.level(p.sprinkles, 0);
        // Sprinkles need a coating, so s of 1 or more with b of 0 is rejected. The continue skips
        // this coating only; the other one is still tried.
        if (!isLevel(d) || b < 0 || b > 3 || s < 0 || s > 3 || (s >= 1 && b == 0)) {
            Log(p.exception);
            continue;
        }
        // Both passes fill slot 0 with the same template, so a failure in one coating does not
        // cost the plain donut if the other passes.
        cat.look(cat.put(0, donutProducts, d - 1, "donutProducts"), 1);
        if (b >= 1) {
            // The bowl level picks the template and the donut level picks its look: with b = 2 and
            // d = 3, entry 1 is placed and shows look 2.
            const engine::ObjRef coated = cat.put(p.coatedSlot, p.coated, b - 1, "coated donuts");
            // A look of 0 is set only on the first coated donut, before any sprinkles.
            if (d - 1 > 0 || (b == 1 && s == 0)) cat.look(coated, d - 1);
        }
        if (b >= 1 && s >= 1) {
            const engine::ObjRef sprinkled = cat.put(p.coatedSlot + 1, p.sprinkled, s - 1, "sprinkled donuts");
            // Nine looks, three donut levels for each bowl level: b = 2 and d = 3 give 3 * 1 + 2 =
            // 5, and b = d = 3 gives the last, 8. The sprinkle level picks only the template.
            const int k = 3 * (b - 1) + (d - 1);
            if (k > 0) cat.look(sprinkled, k);
        }
    }

    const int J = cat.level(pref::k04_JuicerMachine, 0);
    if (isLevel(J)) {
        cat.look(cat.put(5, shakeProducts, J - 1, "shakeProducts"), 1);
        cat.look(cat.put(6, shakeFruitProducts, J - 1, "shakeFruitProducts"), 1);
        cat.look(cat.put(7, shakeWaferProducts, J - 1, "shakeWaferProducts"), 1);
    } else if (J == 0) {
        Log("Shake Not available yet!");
    }
}

void TheCustomerController::PizzaProductLevel() {
    Catalogue cat(*this);
    const int Vg = cat.level(pref::k07_Veges, 1);
    const int Sd = cat.level(pref::k11_SoftDrink, 1);

    struct Topping {
        std::string_view stem;
        const std::vector<engine::ObjRef>& list;
        int base;
    };
    const Topping toppings[] = {
        {pref::k03_Chicken, chickenPizzaProducts, kChicken},
        {pref::k04_PSausage, sausagePizzaProducts, kSausage},
        {pref::k05_Prowns, prownsPizzaProducts, kPrawns},
        {pref::k06_Meat, meatPizzaProducts, kMeat},
    };
    for (const Topping& t : toppings) {
        const int T = cat.level(t.stem, 0);
        if (!isLevel(T)) continue;
        // Entries 0 to 2 of a topping list are the plain pizza at levels 1 to 3. It is placed
        // before the vegetable check, so it stays available when that level is out of range.
        cat.put(PizzaCatalogueSlot(t.base, 0), t.list, T - 1, t.stem);
        if (Vg < 0 || Vg > 3) continue;
        const int V = std::max(Vg, 1) - 1;
        for (int i = 1; i <= 7; ++i) {
            // After the plain entries come seven groups of three, one entry per vegetable level:
            // Vg = 2 gives V = 1, so i = 1 takes entry 4 and i = 7 takes entry 22. The list
            // therefore needs 24 entries to serve all levels. The topping level shows only through
            // the look.
            const engine::ObjRef variant = cat.put(PizzaCatalogueSlot(t.base, i), t.list, 3 * i + V, t.stem);
            if (T >= 2) cat.look(variant, T - 1);
        }
    }

    if (isLevel(Sd))
        for (int k = 0; k < 3; ++k) {
            // These are the slots slotFor searches for soft drinks, so the two must change
            // together. The level changes only the look: Sd = 3 gives look 2.
            const engine::ObjRef drink = cat.put(33 + k, softDrinkProducts, k, "softDrinkProducts");
            if (Sd >= 2) cat.look(drink, Sd - 1);
        }
}

}  // namespace game
