#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/common/KitchenItems.h"
#include "game/common/ProductTable.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneSetters.h"
#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheLevelManager.h"
#include "game/level_play/TheGameController.h"

// The restaurant fit-out: the unlock step gives the player the kitchen items of the level
// reached, the upgrade step fits the scene out by every item's stored upgrade level and
// stores the cook times and coin values the kitchen and the customers read.
namespace game {

namespace {

std::string itemLevelKey(std::string_view stem) { return pref::ItemLevel(stem).name; }

using Hint = engine::Routine (TheGameController::*)();

void setSprite(const engine::ObjRef& o, const std::string& sprite) {
    if (o)
        if (auto* s = o->GetComponent<engine::SpriteRenderer>()) s->sprite = sprite;
}

// A cooking time; the rapid-cook boost makes every cooking instant for this level.
float cookTime(float seconds) { return TheBoostActivator::isRapidActive ? 0.0f : seconds; }

// Levels 1, 2, 3 give 7, 5, 3 seconds.
float timeForLevel(int level) { return static_cast<float>(9 - 2 * level); }

// The coins of one product template of a dish at an upgrade level.
void storeCoin(engine::PreferenceStore& prefs, int productID, int level, int coins) {
    prefs.SetInt(pref::ProductCoin(ProductTemplateName(productID, level, DishShortName(productID))).name, coins);
}

class FitOut {
public:
    explicit FitOut(TheGameController& gc) : gc_(gc), prefs_(gc.world().prefs) {}

    // The stored level of an item, or -1 (logged) when it lies outside 0 to 3.
    int level(std::string_view stem, int defaultLevel) {
        read_.insert(stem);
        const std::string key = itemLevelKey(stem);
        const int v = prefs_.GetInt(key, defaultLevel);
        if (v < 0 || v > 3) {
            gc_.world().log.Write("Stored " + key + " = " + std::to_string(v) +
                                  " is outside 0 to 3; the scene keeps its fit-out for it");
            return -1;
        }
        return v;
    }

    // A bin item at its stored level: an item the restaurant has from the start reads 1 by
    // default and a stored 0 leaves the scene as it is; one given later reads 0, which hides
    // its bin. A level writes the coins of the bin's dish, which rise by 2 a level from the
    // row's level-1 coins, as its upgrade screen shows them.
    int bin(std::string_view stem, const engine::ObjRef& binObject) {
        const KitchenItem* item = FindKitchenItem(stem);
        if (!item) return -1;
        const int l = level(stem, item->fromLevel > 0 ? 0 : 1);
        if (l == 0 && item->fromLevel > 0) SetShown(binObject, false);
        if (l > 0 && item->bin.productID > 0) storeCoin(prefs_, item->bin.productID, l, item->coins + 2 * (l - 1));
        return l;
    }
    // The bins of the restaurant's items the fit-out has no step of its own for.
    void otherBins(Restaurant r) {
        for (const KitchenItem& item : KitchenItems(r)) {
            if (item.bin.name.empty() || read_.contains(item.stem)) continue;
            engine::GameObject* o = gc_.world().Find(item.bin.name);
            bin(item.stem, o ? o->ref() : engine::ObjRef{});
        }
    }

    void setIfZero(std::string_view stem) {
        const std::string key = itemLevelKey(stem);
        if (prefs_.GetInt(key, 0) == 0) prefs_.SetInt(key, 1);
    }

    // Gives each item of the restaurant whose level is reached, only where it reads 0: one
    // the player already raised keeps its level.
    void giveReached(Restaurant r) {
        for (const KitchenItem& item : KitchenItems(r))
            if (item.fromLevel > 0 && TheLevelManager::currentLevel >= item.fromLevel) setIfZero(item.stem);
    }

    // A new-item hint starts while its flag is not "Done"; the routine decides what shows.
    void hint(std::string_view flag, Hint routine) {
        if (prefs_.GetString(flag) == pref::kDone) return;
        prefs_.SetString(flag, std::string(pref::kActive));
        gc_.StartRoutine((gc_.*routine)());
    }
    // The hint of an item, from the level that gives it. The items are given first: a hint
    // reads only its flag before it waits.
    void hintFrom(std::string_view stem, std::string_view flag, Hint routine) {
        if (TheLevelManager::currentLevel >= KitchenItemFromLevel(stem)) hint(flag, routine);
    }

    // A burger item's hint runs while the item is new (level 1). A key left "Active" by a
    // hint cut short counts as a running tutorial and shuts the burger kitchen; where the
    // item is not at level 1 no hint will run to finish it, so it is set back (and armed
    // again should the item ever be new again).
    void hintAtLevelOne(int itemLevel, const pref::StringKey& flag, Hint routine) {
        if (itemLevel == 1) {
            hint(flag.name, routine);
            return;
        }
        if (pref::Read(prefs_, flag) != pref::kActive) return;
        pref::Write(prefs_, flag, pref::kNotDone);
        gc_.Log(std::string(flag.name) + " was left Active with no hint to run; the burger taps answer again");
    }

    // True when the array holds the entries the fit-out names; otherwise logs and the scene
    // keeps what it holds for that item.
    template <class T>
    bool holds(const std::vector<T>& list, std::size_t need, std::string_view what) const {
        if (list.size() >= need) return true;
        gc_.world().log.Write(std::string(what) + " holds " + std::to_string(list.size()) + " of the " +
                              std::to_string(need) + " entries the fit-out needs; left as the scene holds it");
        return false;
    }

    // Hides the named entries of a burger station array (3 slots) or of the fryers, trays
    // and ovens (4).
    void hide(const std::vector<engine::ObjRef>& slots, std::initializer_list<int> which, std::string_view what,
              std::size_t need = 3) {
        if (!holds(slots, need, what)) return;
        for (int i : which) SetShown(slots[static_cast<std::size_t>(i)], false);
    }
    void hide4(const std::vector<engine::ObjRef>& slots, std::initializer_list<int> which, std::string_view what) {
        hide(slots, which, what, 4);
    }

    // Entry i of `stations` gets look j of `looks`, for each pair (i, j).
    void looks(const std::vector<engine::ObjRef>& stations, const std::vector<std::string>& looks,
               std::initializer_list<std::pair<int, int>> pairs, std::string_view what) {
        if (!holds(stations, 4, what) || !holds(looks, 9, std::string(what) + " looks")) return;
        for (const auto& [i, j] : pairs)
            setSprite(stations[static_cast<std::size_t>(i)], looks[static_cast<std::size_t>(j)]);
    }

    // The children of an object, or an empty list (logged) when it has fewer than `need`.
    std::vector<engine::ObjRef> children(const engine::ObjRef& o, std::size_t need, std::string_view what) const {
        std::vector<engine::ObjRef> out;
        if (o) out = o->transform.children();
        if (!holds(out, need, what)) out.clear();
        return out;
    }

    TheGameController& gc_;
    engine::PreferenceStore& prefs_;
    std::set<std::string_view, std::less<>> read_;  // the items whose level was read
};

}  // namespace

// --- burger

void TheGameController::unlockedProducts() {
    FitOut f(*this);
    f.giveReached(Restaurant::Burger);
    f.hintFrom(pref::k01_HotDogFryer, pref::kGameTutorial_HD.name, &TheGameController::GameTutorial11);
}

void TheGameController::UpgradeLeveloftheBurgerGame() {
    FitOut f(*this);
    engine::PreferenceStore& prefs = world().prefs;

    switch (f.level(pref::k01_HotDogFryer, 0)) {
        case 0: f.hide(allSausagePlates, {0, 1, 2}, "allSausagePlates"); break;
        case 1: f.hide(allSausagePlates, {1, 2}, "allSausagePlates"); prefs.SetFloat(pref::kHotDogTime.name, cookTime(7)); break;
        case 2: f.hide(allSausagePlates, {2}, "allSausagePlates"); prefs.SetFloat(pref::kHotDogTime.name, cookTime(5)); break;
        case 3: prefs.SetFloat(pref::kHotDogTime.name, cookTime(3)); break;
        default: break;
    }
    f.bin(pref::k02_Sausage, ingrd_Hotdogs);
    switch (f.level(pref::k04_HotDogPlate, 0)) {
        case 0: f.hide(allHotdogPlates, {0, 1, 2}, "allHotdogPlates"); break;
        case 1: f.hide(allHotdogPlates, {1, 2}, "allHotdogPlates"); break;
        case 2: f.hide(allHotdogPlates, {2}, "allHotdogPlates"); break;
        default: break;
    }
    f.bin(pref::k03_HotDogBun, ingrd_HotdogBun);

    // Base items: a stored 0 leaves the scene as it is.
    switch (f.level(pref::k01_BurgerFryer, 1)) {
        case 1: f.hide(allKebabStoves, {1, 2}, "allKebabStoves"); prefs.SetFloat(pref::kKebabTime.name, cookTime(7)); break;
        case 2: f.hide(allKebabStoves, {2}, "allKebabStoves"); prefs.SetFloat(pref::kKebabTime.name, cookTime(5)); break;
        case 3: prefs.SetFloat(pref::kKebabTime.name, cookTime(3)); break;
        default: break;
    }
    f.bin(pref::k02_Kebab, {});
    switch (f.level(pref::k04_BurgerPlate, 1)) {
        case 1: f.hide(allBurgerPlates, {1, 2}, "allBurgerPlates"); break;
        case 2: f.hide(allBurgerPlates, {2}, "allBurgerPlates"); break;
        default: break;
    }
    f.bin(pref::k03_BurgerBun, {});
    if (const int l = f.level(pref::k01_ColaMachine, 1); l > 0) {
        if (l == 1) f.hide(allColaGlass, {1, 2}, "allColaGlass");
        if (l == 2) f.hide(allColaGlass, {2}, "allColaGlass");
        prefs.SetFloat(pref::kColaTime.name, timeForLevel(l));  // filling is not cooking: no boost
    }
    if (const int l = f.level(pref::k02_Glass, 1); l > 0) storeCoin(prefs, kCokeID, l, 3 + 2 * l);

    const int ketchup = f.bin(pref::k05_Ketchup, ingrd_Ketchup);
    f.hintAtLevelOne(ketchup, pref::kGameTutorial_K, &TheGameController::GameTutorial08);
    const int cheese = f.bin(pref::k03_Cheese, ingrd_Cheese);
    f.hintAtLevelOne(cheese, pref::kGameTutorial_C, &TheGameController::GameTutorial10);
    const int tomato = f.bin(pref::k04_Tomato, ingrd_Tomato);
    f.hintAtLevelOne(tomato, pref::kGameTutorial_T, &TheGameController::GameTutorial09);
    f.otherBins(Restaurant::Burger);
}

// --- donut

void TheGameController::unlockedDonutProducts() {
    FitOut f(*this);
    f.giveReached(Restaurant::Donut);
}

void TheGameController::UpgradeLeveloftheDonutGame() {
    FitOut f(*this);
    engine::PreferenceStore& prefs = world().prefs;

    f.bin(pref::k06_Donut, {});
    switch (f.level(pref::k05_DonutFryer, 1)) {
        case 1:
            f.looks(DonutFryers, fryerSprites, {{0, 0}, {1, 1}}, "DonutFryers");
            f.hide4(DonutFryers, {2, 3}, "DonutFryers");
            prefs.SetFloat(pref::kDonutTime.name, cookTime(7));
            break;
        case 2:
            f.looks(DonutFryers, fryerSprites, {{0, 2}, {1, 3}, {2, 4}}, "DonutFryers");
            f.hide4(DonutFryers, {3}, "DonutFryers");
            prefs.SetFloat(pref::kDonutTime.name, cookTime(5));
            break;
        case 3:
            f.looks(DonutFryers, fryerSprites, {{0, 5}, {1, 6}, {2, 7}, {3, 8}}, "DonutFryers");
            prefs.SetFloat(pref::kDonutTime.name, cookTime(3));
            break;
        default: break;
    }
    switch (f.level(pref::k03_DonutTray, 0)) {
        case 0:  // a tray not yet upgraded looks as at level 1
        case 1:
            f.looks(DonutTrays, traySprites, {{0, 0}, {1, 1}}, "DonutTrays");
            f.hide4(DonutTrays, {2, 3}, "DonutTrays");
            break;
        case 2:
            f.looks(DonutTrays, traySprites, {{0, 2}, {1, 3}, {2, 4}}, "DonutTrays");
            f.hide4(DonutTrays, {3}, "DonutTrays");
            break;
        case 3: f.looks(DonutTrays, traySprites, {{0, 5}, {1, 6}, {2, 7}, {3, 8}}, "DonutTrays"); break;
        default: break;
    }
    if (const int l = f.level(pref::k07_Glass, 0); l >= 0 && l < 3) {
        // The glass places are the children of the juicer's first child.
        engine::GameObject* holder = ShakeJuice ? ShakeJuice->transform.GetChild(0) : nullptr;
        const std::vector<engine::ObjRef> places =
            f.children(holder ? holder->ref() : engine::ObjRef{}, 3, "The juicer's glass places");
        if (!places.empty())
            for (int i = l; i < 3; ++i) SetShown(places[static_cast<std::size_t>(i)], false);
    }
    if (const int l = f.level(pref::k04_JuicerMachine, 0); l == 0) SetShown(ShakeJuice, false);
    else if (l > 0) {
        if (l == 1) SetShown(ShakeJuice, true);
        storeCoin(prefs, kShakeID, l, 1 + 2 * l);
        storeCoin(prefs, kShakeFruitID, l, 1 + l);
        storeCoin(prefs, kShakeWaferID, l, 1 + l);
        if (l == 1) f.hint(pref::kDonutGameTutorial_Shake.name, &TheGameController::DonutGameTutorial09);
    }

    struct Bowl {
        std::string_view stem;
        engine::ObjRef bin;
        std::string_view flag;
        Hint hint;
    };
    const Bowl bowls[] = {
        {pref::k08_ChocoBowl, ingrd_HotdogBun, pref::kDonutGameTutorial_C.name,
         &TheGameController::DonutGameTutorial05},
        {pref::k01_StrawBowl, ingrd_BurgerBun, pref::kDonutGameTutorial_S.name,
         &TheGameController::DonutGameTutorial07},
        {pref::k09_ChocoSprink, ingrd_Hotdogs, pref::kDonutGameTutorial_CC.name,
         &TheGameController::DonutGameTutorial06},
        {pref::k02_StrawSprink, ingrd_Burgers, pref::kDonutGameTutorial_SR.name,
         &TheGameController::DonutGameTutorial08},
    };
    for (const Bowl& b : bowls) {
        if (f.bin(b.stem, b.bin) != 1) continue;
        SetShown(b.bin, true);
        f.hint(b.flag, b.hint);
    }
    f.otherBins(Restaurant::Donut);
}

// --- pizza

void TheGameController::unlockedPizzaProducts() {
    FitOut f(*this);
    f.giveReached(Restaurant::Pizza);
    // In this order, the vegetables' before the prawns' and the meat's.
    f.hintFrom(pref::k03_Chicken, pref::kGameTutorial_Chick.name, &TheGameController::PizzaGameTutorial04);
    f.hintFrom(pref::k04_PSausage, pref::kGameTutorial_Sausage.name, &TheGameController::PizzaGameTutorial05);
    f.hintFrom(pref::k07_Veges, pref::kGameTutorial_Veg.name, &TheGameController::PizzaGameTutorial08);
    f.hintFrom(pref::k05_Prowns, pref::kGameTutorial_Prown.name, &TheGameController::PizzaGameTutorial06);
    f.hintFrom(pref::k06_Meat, pref::kGameTutorial_Meat.name, &TheGameController::PizzaGameTutorial07);
}

void TheGameController::UpgradeLevelofthePizzaGame() {
    FitOut f(*this);
    engine::PreferenceStore& prefs = world().prefs;

    // Sauce and cheese keep one template whatever their level.
    if (const int l = f.level(pref::k01_Sauce, 1); l > 0) storeCoin(prefs, kSauceID, 1, 1 + 2 * l);
    if (const int l = f.level(pref::k02_PCheese, 1); l > 0) storeCoin(prefs, kCheeseID, 1, 1 + 2 * l);

    struct Topping {
        std::string_view stem;
        engine::ObjRef bin;
        int base;
    };
    const Topping toppings[] = {
        {pref::k03_Chicken, ingrd_HotdogBun, kChicken},
        {pref::k04_PSausage, ingrd_Hotdogs, kSausage},
        {pref::k05_Prowns, ingrd_BurgerBun, kPrawns},
        {pref::k06_Meat, ingrd_Burgers, kMeat},
    };
    for (const Topping& t : toppings) {
        const int l = f.level(t.stem, 0);
        if (l == 0) SetShown(t.bin, false);
        if (l < 1) continue;
        if (l == 1) SetShown(t.bin, true);
        prefs.SetInt(pref::ProductCoin(PizzaTemplateName(t.base, 0, l)).name, 1 + 2 * l);
    }

    const int veges = f.level(pref::k07_Veges, 0);
    if (veges == 0) {
        SetShown(ingrd_Tomato, false);
        SetShown(ingrd_Ketchup, false);
        SetShown(ingrd_Cheese, false);
    } else if (veges == 1) {
        SetShown(ingrd_Tomato, true);
        SetShown(ingrd_Ketchup, true);
        SetShown(ingrd_Cheese, true);
    }
    // Each vegetable bin reads its coins under its own item's level, and the upgrade screen
    // sells olives and mushrooms apart from the vegetables: each of the three items writes
    // the topping coins of its level. A key's value depends on its level alone, so two items
    // at one level write the same values.
    for (const int l : {veges, f.level(pref::k07_Olives, 0), f.level(pref::k07_Mushrooms, 0)}) {
        if (l < 1) continue;
        for (int base = 0; base < 4; ++base)
            for (int code = 1; code < kPizzaVariants; ++code)
                prefs.SetInt(pref::ProductCoin(PizzaTemplateName(base, code, l)).name, 1 + 2 * l);
    }

    switch (f.level(pref::k09_Oven, 1)) {
        case 1:
            f.hide4(DonutFryers, {0, 3}, "DonutFryers");
            f.looks(DonutFryers, fryerSprites, {{1, 0}, {2, 1}}, "DonutFryers");
            prefs.SetFloat(pref::kOvenTime.name, cookTime(7));
            break;
        case 2:
            f.hide4(DonutFryers, {3}, "DonutFryers");
            f.looks(DonutFryers, fryerSprites, {{0, 2}, {1, 3}, {2, 4}}, "DonutFryers");
            prefs.SetFloat(pref::kOvenTime.name, cookTime(5));
            break;
        case 3:
            f.looks(DonutFryers, fryerSprites, {{0, 5}, {1, 6}, {2, 7}, {3, 8}}, "DonutFryers");
            prefs.SetFloat(pref::kOvenTime.name, cookTime(3));
            break;
        default: break;
    }

    if (const int l = f.level(pref::k10_Dispenser, 1); l > 0) {
        const std::vector<engine::ObjRef> parts = f.children(ShakeJuice, 5, "The dispensers");
        const std::vector<engine::ObjRef> slots =
            parts.empty() ? parts : f.children(parts[4], 3, "The dispensers' child 4");
        if (!slots.empty()) {
            for (int i = 0; i < 3; ++i) SetShown(parts[static_cast<std::size_t>(i)], i == l - 1);
            SetShown(slots[0], l != 2);
            SetShown(slots[1], l >= 2);
            SetShown(slots[2], l >= 2);
        }
        prefs.SetFloat(pref::kSoftDrinkTime.name, timeForLevel(l));  // pouring is not cooking: no boost
    }
}

}  // namespace game
