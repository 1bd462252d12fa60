// What a tap on a bin that does not cook does to the current plate or tray: the burger, hot
// dog and donut rules, each on its own. Each accepted step changes the dish's product ID, its look, the
// plate's flags and the plate's coins.
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/kitchen/TheIngredientController.h"
#include "game/kitchen/ThePlateController.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TapGates.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

// Null for an empty slot as well as for an object without a plate controller, so callers need a
// single test.
ThePlateController* plateIn(const engine::ObjRef& slot) {
    return slot ? slot->GetComponent<ThePlateController>() : nullptr;
}

// The dish's own burger look of that stage.
void setStage(engine::GameObject& dish, std::size_t stage) {
    const auto* p = dish.GetComponent<TheProductController>();
    auto* mesh = dish.GetComponent<engine::MeshRenderer>();
    // A dish without the needed components, or a stage past the end of its list, is logged and
    // keeps the look it had.
    if (!p || !mesh || stage >= p->productStages.size()) {
        dish.world().log.Write(dish.name + ": no look for stage " + std::to_string(stage));
        return;
    }
    mesh->material = p->productStages[stage];
}

void setSprite(engine::GameObject& dish, const std::string& sprite) {
    if (auto* s = dish.GetComponent<engine::SpriteRenderer>()) s->sprite = sprite;
}

// An upgrade level that counts a missing key, and with `zeroIsOne` a stored 0, as 1.
int levelOf(const engine::PreferenceStore& prefs, std::string_view stem, bool zeroIsOne) {
    const int v = pref::Read(prefs, pref::ItemLevel(stem), 1);
    return zeroIsOne && v == 0 ? 1 : v;
}

// The range of upgrade levels that have donut looks; the look index is worked out from levels that
// must pass this.
bool inLevels(int v) { return v >= 1 && v <= 3; }

void setDish(engine::GameObject& dish, int id) {
    if (auto* p = dish.GetComponent<TheProductController>()) p->productID = id;
}

}  // namespace

// Puts a copy of the bin's product on the plate, pays its coins into the plate and marks the plate
// as taken. The caller has already checked that the plate has no bun.
void TheIngredientController::bunToPlate(ThePlateController& plate, bool burger) {
    engine::World& w = world();
    engine::GameObject* templ = productFromThisIngredient.get();
    if (!templ) {
        Log(gameObject().name + ": no product template to place");
        return;
    }
    plate.DisableTrash = false;
    const engine::Vec3 here = transform().position();
    // The copy starts one unit of z in front of the bin and is moved to the plate further down,
    // after it has become the plate's child.
    engine::GameObject& bun = w.Instantiate(*templ, {here.x, here.y, here.z - 1}, {90, 180, 0});
    bun.transform.SetParent(&plate.gameObject(), true);
    // With its box collider off, the bun itself is not hit when a tap's ray is cast at the plate.
    if (auto* box = bun.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    bun.name = gameObject().name;
    const engine::Vec3 at = plate.transform().position();
    if (burger) {
        // The scale is local and set after parenting, so it is relative to the plate. The position
        // is a world position: a burger plate at (2, 1, 0) gets its bun at (2.04, 1.31, -0.01).
        bun.transform.localScale = {0.6324134f, 1, 1};
        bun.transform.SetPosition({at.x + 0.04f, at.y + 0.31f, at.z - 0.01f});
    } else {
        bun.transform.localScale = {0.6685929f, 0.8772302f, 0.8772302f};
        bun.transform.SetPosition({at.x + 0.02f, at.y + 0.2f, at.z - 0.01f});
    }
    auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr;
    if (gc) StartRoutine(gc->animateProduct(bun.ref()));
    plate.ProductValue(_coinValue);
    // Set before the finder runs again below, so that the finder sees this plate as taken when it
    // looks for the next one.
    plate.isBunFull = true;
    if (auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr)
        sound->PlatePlacementSound();
    burger ? FreeBurgerPlate() : FreeHotDogPlate();
    if (burger && gc) StartRoutine(gc->GameTutorial01());
}

// The bin's object name alone decides the rule. The donut rule is tried last and returns false
// just for names it does not know, so PizzaToPan is reached by bins that none of the other rules
// claim.
void TheIngredientController::IngredientToPlate() {
    const std::string& name = gameObject().name;
    if (name == "Ingredient_Bun" || name == "Ingredient_LongBun") bunBin(name == "Ingredient_Bun");
    else if (name == "Ingredient_Ketchup") ketchupToHotDog();
    else if (name == "Ingredient_Tomato" || name == "Ingredient_Cheese") toppingToBurger(name == "Ingredient_Tomato");
    else if (!toppingToDonut()) PizzaToPan();
}

// The burger restaurant's buns: the gate, the flash, the finder, then a bun on a free plate.
void TheIngredientController::bunBin(bool burger) {
    // The gate comes first, so a refused tap neither flashes the bin nor moves the current plate.
    if (TapRefused(world(), burger ? TapGate::BurgerBunBin : TapGate::HotDogItems)) return;
    flash();
    burger ? FreeBurgerPlate() : FreeHotDogPlate();
    ThePlateController* plate = plateIn(burger ? servePlate : hotdogPlate);
    // The finder's result is read from a shared slot that may still hold a plate with a bun, hence
    // the second look at isBunFull.
    if (plate && !plate->isBunFull) bunToPlate(*plate, burger);
}

// The rest of an accepted topping, once the dish has its new ID, look and flags.
void TheIngredientController::acceptTopping(ThePlateController& plate, void (TheIngredientController::*finder)(),
                                            void (GameSoundController::*play)()) {
    // Callers set the plate's flags before coming here, because the finder at the end chooses the
    // next plate by the state they leave. The finder and the sound are passed as member pointers
    // so that all toppings share this ending.
    if (auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr)
        (sound->*play)();
    plate.DisableTrash = false;
    plate.ProductValue(_coinValue);
    (this->*finder)();
}

// Ketchup on a hot dog's sausage, once.
void TheIngredientController::ketchupToHotDog() {
    if (TapRefused(world(), TapGate::HotDogItems)) return;
    pulse();
    FreeHotDogKetchupPlate();
    ThePlateController* plate = plateIn(hotdogPlate);
    engine::GameObject* dish = plate ? plate->dish() : nullptr;
    // Needs the sausage on the plate, no ketchup yet and a dish to change. A tap that fails here
    // has pulsed the bin but changes no coins, flags or look.
    if (!plate || !plate->isKekabFull || plate->isTopping_A_Full || !dish) return;
    setDish(*dish, kHotDogKetchupID);
    setStage(*dish, 2);
    plate->isTopping_A_Full = true;
    acceptTopping(*plate, &TheIngredientController::FreeHotDogKetchupPlate, &GameSoundController::KetchupSound);
}

// Tomato or cheese on a burger's patty, once each; the second makes the full burger.
void TheIngredientController::toppingToBurger(bool tomato) {
    if (TapRefused(world(), TapGate::TomatoCheeseBins)) return;
    pulse();
    tomato ? FreeBurgerTomatoPlate() : FreeBurgerCheesePlate();
    ThePlateController* plate = plateIn(servePlate);
    engine::GameObject* dish = plate ? plate->dish() : nullptr;
    if (!plate || !plate->isKekabFull || !dish) return;
    // A reference, so setting mine below sets the plate's own flag. Tomato uses the A flag and
    // cheese the B flag; other is a plain copy of the opposite one.
    bool& mine = tomato ? plate->isTopping_A_Full : plate->isTopping_B_Full;
    const bool other = tomato ? plate->isTopping_B_Full : plate->isTopping_A_Full;
    if (mine) return;
    struct Topping {
        int id;
        std::size_t stage;  // the dish's burger look
    };
    // The other topping is tested first. Tomato on a plain patty gives stage 2 and cheese gives
    // stage 3, but either one added to the other gives stage 4 and the combined ID, whatever the
    // order.
    const Topping t = other    ? Topping{kBurgerTomatoCheeseID, 4}
                      : tomato ? Topping{kBurgerTomatoID, 2}
                               : Topping{kBurgerCheeseID, 3};
    setDish(*dish, t.id);
    setStage(*dish, t.stage);
    mine = true;
    acceptTopping(*plate,
                  tomato ? &TheIngredientController::FreeBurgerTomatoPlate
                         : &TheIngredientController::FreeBurgerCheesePlate,
                  &GameSoundController::ExtraToppingSound);
}

// The donut restaurant's glazes and sprinkles on the tray's fried donut. False when this
// is no glaze or sprinkles bin.
bool TheIngredientController::toppingToDonut() {
    // Returns true for each of the four donut bins even when nothing was added, since the result
    // tells the caller whose bin it is and not whether the topping was accepted.
    const engine::World& w = world();
    const std::string& name = gameObject().name;
    const bool chocoBowl = name == "Ingredient_ChocoBowl", strawBowl = name == "Ingredient_StrawBowl";
    const bool chocoSprink = name == "Ingredient_ChocoSprink", strawSprink = name == "Ingredient_StrawSprink";
    if (!chocoBowl && !strawBowl && !chocoSprink && !strawSprink) return false;
    pulse();
    void (TheIngredientController::*finder)() = chocoBowl     ? &TheIngredientController::FreeDonutChocoPlate
                                                : strawBowl   ? &TheIngredientController::FreeDonutStrawPlate
                                                : chocoSprink ? &TheIngredientController::FreeDonutChocoSprinkPlate
                                                              : &TheIngredientController::FreeDonutStrawSprinkPlate;
    (this->*finder)();
    ThePlateController* plate = plateIn(servePlate);
    engine::GameObject* dish = plate ? plate->dish() : nullptr;
    // The fried donut counts as the bun here, and the B flag means it has its sprinkles, after
    // which no topping is taken.
    if (!plate || !dish || !plate->isBunFull || plate->isTopping_B_Full) return true;
    // On a donut tray the A flag means glazed and isKekabFull means that the glaze is strawberry.
    // So chocolate sprinkles need A set and isKekabFull clear, and strawberry sprinkles need both
    // set.
    const bool glaze = chocoBowl || strawBowl;
    // Glaze: a fried, unglazed donut. Sprinkles: a glaze of their own kind.
    const bool fits = glaze ? !plate->isKekabFull && !plate->isTopping_A_Full
                            : plate->isTopping_A_Full && plate->isKekabFull == strawSprink;
    if (!fits) return true;

    const engine::PreferenceStore& prefs = w.prefs;
    // A stored donut level of 0 counts as 1, but a stored 0 for the bin or the glaze stays 0 and
    // fails the range test.
    const int d = levelOf(prefs, pref::k06_Donut, true);
    const int b = levelOf(prefs, ingredientName, false);
    const auto* product = productFromThisIngredient ? productFromThisIngredient->GetComponent<TheProductController>()
                                                    : nullptr;
    std::size_t look = 0;
    bool known = inLevels(d) && inLevels(b);
    if (glaze) {
        look = static_cast<std::size_t>(d - 1);
    } else {
        const int g = levelOf(prefs, chocoSprink ? pref::k08_ChocoBowl : pref::k01_StrawBowl, false);
        known = known && inLevels(g);
        // The looks lie in groups of three, one group for each glaze level and one entry for each
        // donut level. Glaze level 2 with donut level 3 gives 3 * 1 + 2 = 5; the valid results are
        // 0 to 8.
        look = static_cast<std::size_t>(3 * (g - 1) + (d - 1));
    }
    // The levels have to be tested apart from the index: donut level 4 with glaze level 1 would
    // give 3, which is the look of donut level 1 with glaze level 2.
    if (known && product && look < product->donutProductStages.size()) {
        setSprite(*dish, product->donutProductStages[look]);
    } else {
        // A missing look does not stop the step. The ID, flags and coins below still change as for
        // any accepted topping.
        Log(chocoBowl   ? "Donut & Choco Upgrade Exception"
            : strawBowl ? "Donut & Straw Upgrade Exception"
                        : "Donut, Choco & Sprinkling Upgrade Exception");
        setSprite(*dish, "");
    }
    setDish(*dish, chocoBowl ? kChocoID : chocoSprink ? kChocoSprinkID : strawBowl ? kStrawID : kStrawSprinkID);
    if (glaze) plate->isTopping_A_Full = true;
    else plate->isTopping_B_Full = true;
    // Records the kind of glaze, which the sprinkles test above reads on a later tap.
    if (strawBowl) plate->isKekabFull = true;
    acceptTopping(*plate, finder, &GameSoundController::ExtraToppingSound);
    return true;
}

}  // namespace game
