// What a tap on a pizza bin does to the pizza on the pan: sauce, cheese, one meat, then any
// of the three vegetables. Each accepted tap rewrites the pizza's ID and look and adds the
// bin's coins to the pan; a tap that does not fit only pulses the bin.
#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/kitchen/TheIngredientController.h"
#include "game/kitchen/ThePanController.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TapGates.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

// The meats in the order a vegetable looks for them: variant = 4 × group + meat.
struct Meat {
    int base;  // pizza ID without vegetables
    bool ThePanController::*flag;
    std::string_view levelStem;
};
constexpr std::array<Meat, 4> kMeats = {{
    {PizzaProductID(kChicken, 0), &ThePanController::isChickenFull, pref::k03_Chicken},
    {PizzaProductID(kSausage, 0), &ThePanController::isSausageFull, pref::k04_PSausage},
    {PizzaProductID(kPrawns, 0), &ThePanController::isPrownsFull, pref::k05_Prowns},
    {PizzaProductID(kMeat, 0), &ThePanController::isMeatFull, pref::k06_Meat},
}};

// A vegetable bin: its own vegetable, the first and second others, and the vegetable code
// of each group (alone, with the first other, with the second, with both).
struct Vegetable {
    std::string_view bin;
    bool ThePanController::*own;
    bool ThePanController::*first;
    bool ThePanController::*second;
    std::array<int, 4> codes;
};
constexpr std::array<Vegetable, 3> kVegetables = {{
    {"Ingredient_Veges", &ThePanController::isVegetableFull, &ThePanController::isOlivesFull,
     &ThePanController::isMushroomFull, {1, 4, 5, 7}},
    {"Ingredient_Olives", &ThePanController::isOlivesFull, &ThePanController::isVegetableFull,
     &ThePanController::isMushroomFull, {2, 4, 6, 7}},
    {"Ingredient_Mushrooms", &ThePanController::isMushroomFull, &ThePanController::isVegetableFull,
     &ThePanController::isOlivesFull, {3, 5, 6, 7}},
}};

}  // namespace

bool TheIngredientController::PizzaToPan() {
    engine::World& w = world();
    const std::string& name = gameObject().name;
    const bool sauce = name == "Ingredient_Sauce", cheese = name == "Ingredient_PCheese";
    const Meat* meat = nullptr;
    constexpr std::string_view kMeatBins[4] = {"Ingredient_Chicken", "Ingredient_PSausage", "Ingredient_Prowns",
                                               "Ingredient_Meat"};
    for (std::size_t i = 0; i < kMeats.size(); ++i)
        if (name == kMeatBins[i]) meat = &kMeats[i];
    const Vegetable* veg = nullptr;
    for (const Vegetable& v : kVegetables)
        if (name == v.bin) veg = &v;
    if (!sauce && !cheese && !meat && !veg) return false;

    // The gate refuses without any feedback.
    if ((sauce || cheese) && TapRefused(w, TapGate::SauceCheeseBins)) return true;

    auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr;
    auto* pan = pizzaPan ? pizzaPan->GetComponent<ThePanController>() : nullptr;
    // The pizza being built is the pan's first child; a thrown one leaves the pan at once.
    engine::GameObject* pizza = pan ? pan->transform().GetChild(0) : nullptr;
    auto* pizzaProduct = pizza ? pizza->GetComponent<TheProductController>() : nullptr;
    if (!pan || !pizzaProduct) {
        Log(name + ": no pizza on the pan");
        pulse();
        return true;
    }

    // The common effect of an accepted tap, with the sprite from that template's looks.
    const auto apply = [&](int id, const engine::ObjRef& lookOf, std::size_t look, bool ThePanController::*flag,
                           const auto& beforeSound) {
        flash();
        beforeSound();
        if (auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr)
            sound->ExtraToppingSound();
        pan->DisableTrash = false;
        pizzaProduct->productID = id;
        const auto* p = lookOf ? lookOf->GetComponent<TheProductController>() : nullptr;
        if (p && look < p->donutProductStages.size()) {
            if (auto* s = pizza->GetComponent<engine::SpriteRenderer>()) s->sprite = p->donutProductStages[look];
        } else {
            Log(name + ": no pizza look " + std::to_string(look) + " for ID " + std::to_string(id));
        }
        if (gc) StartRoutine(gc->animatePan(pizzaPan));
        pan->ProductValue(_coinValue);
        pan->*flag = true;
    };
    const auto nothing = [] {};
    // A once-guard: the step starts the first time after its tutorial began.
    const auto once = [&](const pref::StringKey& guard, engine::Routine (TheGameController::*step)()) {
        if (pref::Read(w.prefs, guard) == pref::kActive) return;
        if (gc) StartRoutine((gc->*step)());
        pref::Write(w.prefs, guard, pref::kActive);
    };

    if (sauce) {
        if (pan->isSauceFull) return pulse(), true;
        apply(kSauceID, productFromThisIngredient, 0, &ThePanController::isSauceFull,
              [&] { once(pref::kTutu_Active, &TheGameController::PizzaGameTutorial01); });
        return true;
    }
    if (cheese) {
        if (!pan->isSauceFull || pan->isCheeseFull) return pulse(), true;
        once(pref::kTutu_Active1, &TheGameController::PizzaGameTutorial02);
        apply(kCheeseID, productFromThisIngredient, 0, &ThePanController::isCheeseFull, nothing);
        return true;
    }
    if (meat) {
        if (!pan->isCheeseFull || pan->anyMeat()) return pulse(), true;
        apply(meat->base, productFromThisIngredient, 0, meat->flag, nothing);
        return true;
    }

    // Vegetables: the four groups are tried in turn on the flags as the one before left them.
    bool lastApplied = false;
    for (std::size_t g = 0; g < 4; ++g) {
        lastApplied = false;
        const bool wantFirst = g == 1 || g == 3, wantSecond = g == 2 || g == 3;
        if (!pan->isCheeseFull || pan->*veg->own || pan->*veg->first != wantFirst || pan->*veg->second != wantSecond)
            continue;
        for (std::size_t m = 0; m < kMeats.size(); ++m) {
            if (!(pan->*kMeats[m].flag)) continue;
            const std::size_t variant = 4 * g + m;
            const engine::ObjRef& templ =
                variant == 0 ? productFromThisIngredient : productFromThisIngredientAtoO[variant - 1];
            int meatLevel = pref::Read(w.prefs, pref::ItemLevel(kMeats[m].levelStem), 1);
            if (meatLevel == 0) meatLevel = 1;
            const std::size_t look = meatLevel > 0 ? static_cast<std::size_t>(meatLevel - 1) : 0;
            apply(kMeats[m].base + veg->codes[g], templ, look, veg->own, nothing);
            lastApplied = true;
            break;
        }
    }
    if (!lastApplied) pulse();
    return true;
}

}  // namespace game
