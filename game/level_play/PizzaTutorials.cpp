#include <string_view>

#include "engine/core/World.h"
#include "game/common/KitchenItems.h"
#include "game/common/PrefKeys.h"
#include "game/progression/TheLevelManager.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TutorialSteps.h"

namespace game {

namespace {

// Pizza highlight slots.
constexpr int kSauceSlot = 0;
constexpr int kCheeseSlot = 1;
constexpr int kPanSlot = 2;
constexpr int kSoftDrinkSlot = 3;

// The pizza tutorials talk through the shared tutorial objects and gate the pizza taps
// through "P_TutClick".
Tutorial tutorial(TheGameController& gc) { return Tutorial(gc, pref::kP_TutClick); }

bool firstLevelTutorialRuns(const Tutorial& t) {
    return TheLevelManager::currentLevel == 1 && !t.is(pref::kPizzaGameTutorial, pref::kDone);
}

// Only the walkthrough of level 1 ever opens the ovens to the pan. Where it will not run,
// because it is done or because this is a later level, an oven gate it left shut (a save
// that lost it, a run left before the cheese) would keep every pizza out of every oven.
void openTheOvensTheWalkthroughWillNotOpen(TheGameController& gc) {
    engine::PreferenceStore& prefs = gc.world().prefs;
    if (pref::Read(prefs, pref::kP_TutClicki) == 2) return;
    gc.Log("Pizza tutorial: the pan-to-oven gate was shut outside the walkthrough; opened");
    pref::Write(prefs, pref::kP_TutClicki, 2);
}

struct NewItemHint {
    const pref::StringKey& key;
    int level;
    int slot;
    float x, y;
    double shownFor;
    std::string_view text;
};

}  // namespace

// Level start: asks for the sauce, with the game frozen until it is on the pan.
engine::Routine TheGameController::PizzaGameTutorial() {
    const Tutorial t = tutorial(*this);
    engine::PreferenceStore& prefs = t.prefs();
    if (!firstLevelTutorialRuns(t)) {
        openTheOvensTheWalkthroughWillNotOpen(*this);
        co_return;
    }
    pref::Write(prefs, pref::kTutu_Active, pref::kDisActive);
    pref::Write(prefs, pref::kTutu_Active2, pref::kDisActive);
    pref::Write(prefs, pref::kTutu_Active1, pref::kDisActive);
    t.gate(1);
    t.guiderImage(true);
    if (!co_await t.Wait(0.5)) co_return;

    t.panel(true);
    // The scene keeps the guide hidden until a tutorial talks.
    t.guider(true);
    if (!co_await t.Wait(3)) co_return;

    t.gate(2);
    t.moveGuider(-3.89f, -3.7f);
    t.text(" Let's start with\n  small first.\n\nAdd some Sauce!");
    t.freeze(true);
    t.guiderImage(false);
    t.slot(kSauceSlot, true);
}

// The first sauce is on the pan: asks for the cheese, frozen again.
engine::Routine TheGameController::PizzaGameTutorial01() {
    const Tutorial t = tutorial(*this);
    if (!firstLevelTutorialRuns(t)) co_return;
    t.freeze(false);
    t.gate(1);
    // A pause hides the panel; the step that talks next brings it back.
    t.panel(true);
    t.text("\n   GREAT!");
    if (!co_await t.Wait(1)) co_return;

    t.freeze(true);
    t.slot(kSauceSlot, false);
    t.text("  GREAT!\n \n Now add some \n Cheese in it!");
    t.slot(kCheeseSlot, true);
    t.gate(2);
}

// The first cheese is on: points at the pan and opens the ovens.
engine::Routine TheGameController::PizzaGameTutorial02() {
    const Tutorial t = tutorial(*this);
    if (!firstLevelTutorialRuns(t)) co_return;
    t.freeze(false);
    t.gate(1);
    t.panel(true);
    t.text("      That's it! \n Now your basic \n Pizza is ready  \n to Bake!");
    t.slot(kCheeseSlot, false);
    if (!co_await t.Wait(1)) co_return;

    t.moveGuider(6, -0.8f);
    t.text("TAP Pizza Pan \n to bake the \n Pizza in the  \n Oven.");
    t.slot(kPanSlot, true);
    // Once open, the ovens stay open on every later level.
    pref::Write(t.prefs(), pref::kP_TutClicki, 2);
}

// The first pizza is in an oven: the tutorial ends on its own timer while the pizza bakes.
engine::Routine TheGameController::PizzaGameTutorial03() {
    const Tutorial t = tutorial(*this);
    if (!firstLevelTutorialRuns(t)) co_return;
    t.gate(1);
    t.panel(true);
    t.moveGuider(0.6f, 0.4f);
    t.text("  BINGOO!!!\n\n Now just wait \n for pizza to \n cook.!");
    t.slot(kPanSlot, false);
    t.guiderImage(true);
    if (!co_await t.Wait(2.75)) co_return;

    t.guider(false);
    if (!co_await t.Wait(0.5)) co_return;

    t.guider(true);
    t.finish(pref::kPizzaGameTutorial);
    t.text("Just TAP Oven \n to serve your \n first Pizza\n before it burn!!");
    if (!co_await t.Wait(2)) co_return;

    t.panel(false);
    t.gate(2);
    if (!co_await t.Wait(3.8)) co_return;

    t.slot(kPanSlot, false);
    t.guiderImage(false);
    t.panel(true);
    t.text("    YUMMY!!!\n You can also \n serve Soft Drink\n on customers\n demand!");
    t.slot(kSoftDrinkSlot, true);
    if (!co_await t.Wait(2.2)) co_return;

    t.panel(false);
    t.slot(kSoftDrinkSlot, false);
}

namespace {

// One new-item hint, shown on its own level only; it leaves the time scale alone.
engine::Routine showNewItemHint(TheGameController& gc, const NewItemHint& h) {
    const Tutorial t = tutorial(gc);
    if (TheLevelManager::currentLevel != h.level || !t.is(h.key, pref::kActive)) co_return;
    if (!co_await t.Wait(0.5)) co_return;

    t.panel(true);
    t.gate(1);
    t.slot(h.slot, true);
    t.guiderImage(false);
    t.text(h.text);
    t.moveGuider(h.x, h.y);
    if (!co_await t.Wait(h.shownFor)) co_return;

    t.finish(h.key);
    t.slot(h.slot, false);
    t.gate(2);
    t.panel(false);
}

const NewItemHint kChicken{pref::kGameTutorial_Chick, KitchenItemFromLevel(pref::k03_Chicken), 4, -1.29f, 0.1f, 3,
                           "  Chicken Pizza \n    Unlocked! \n Sauce + Cheese \n   + Chicken = \n  Chicken Pizza!"};
const NewItemHint kSausage{pref::kGameTutorial_Sausage, KitchenItemFromLevel(pref::k04_PSausage), 5, -1.75f, 0.75f, 3,
                           "  Sausage Pizza \n    Unlocked! \n Sauce + Cheese \n   + Sausage = \n  Sausage Pizza!"};
const NewItemHint kPrawn{pref::kGameTutorial_Prown, KitchenItemFromLevel(pref::k05_Prowns), 6, 0.42f, -0.59f, 3,
                         "  Prown Pizza \n    Unlocked! \n Sauce + Cheese \n + Prown = \n  Prown Pizza!"};
const NewItemHint kMeat{pref::kGameTutorial_Meat, KitchenItemFromLevel(pref::k06_Meat), 7, -1.37f, -0.28f, 3,
                        "  Meat Pizza \n    Unlocked! \n Sauce + Cheese \n + Meat = \n  Meat Pizza!"};
const NewItemHint kVegetables{pref::kGameTutorial_Veg, KitchenItemFromLevel(pref::k07_Veges), 8, 3.28f, -2.76f, 3.5,
                              " Vegetables \n    Unlocked! \n Now you can \n also add some \n veges topping!"};

}  // namespace

engine::Routine TheGameController::PizzaGameTutorial04() { return showNewItemHint(*this, kChicken); }
engine::Routine TheGameController::PizzaGameTutorial05() { return showNewItemHint(*this, kSausage); }
engine::Routine TheGameController::PizzaGameTutorial06() { return showNewItemHint(*this, kPrawn); }
engine::Routine TheGameController::PizzaGameTutorial07() { return showNewItemHint(*this, kMeat); }
engine::Routine TheGameController::PizzaGameTutorial08() { return showNewItemHint(*this, kVegetables); }

}  // namespace game
