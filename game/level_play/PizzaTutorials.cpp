#include <string_view>

#include "engine/core/World.h"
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

bool firstLevelTutorialRuns(const engine::PreferenceStore& prefs) {
    return TheLevelManager::currentLevel == 1 && pref::Read(prefs, pref::kPizzaGameTutorial) != pref::kDone;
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
    engine::PreferenceStore& prefs = world().prefs;
    if (!firstLevelTutorialRuns(prefs)) {
        openTheOvensTheWalkthroughWillNotOpen(*this);
        co_return;
    }
    pref::Write(prefs, pref::kTutu_Active, pref::kDisActive);
    pref::Write(prefs, pref::kTutu_Active2, pref::kDisActive);
    pref::Write(prefs, pref::kTutu_Active1, pref::kDisActive);
    pref::Write(prefs, pref::kP_TutClick, 1);
    ShowTutGuiderImage(*this, true);
    co_await engine::Wait(0.5);

    ShowTutPanel(*this, true);
    // The scene keeps the guide hidden until a tutorial talks.
    ShowTutGuider(*this, true);
    co_await engine::Wait(3);

    pref::Write(prefs, pref::kP_TutClick, 2);
    MoveTutGuider(*this, -3.89f, -3.7f);
    SetTutText(*this, " Let's start with\n  small first.\n\nAdd some Sauce!");
    SetTutTimeScale(*this, 0);
    ShowTutGuiderImage(*this, false);
    ShowTutSlot(*this, kSauceSlot, true);
}

// The first sauce is on the pan: asks for the cheese, frozen again.
engine::Routine TheGameController::PizzaGameTutorial01() {
    engine::PreferenceStore& prefs = world().prefs;
    if (!firstLevelTutorialRuns(prefs)) co_return;
    SetTutTimeScale(*this, 1);
    pref::Write(prefs, pref::kP_TutClick, 1);
    // A pause hides the panel; the step that talks next brings it back.
    ShowTutPanel(*this, true);
    SetTutText(*this, "\n   GREAT!");
    co_await engine::Wait(1);

    SetTutTimeScale(*this, 0);
    ShowTutSlot(*this, kSauceSlot, false);
    SetTutText(*this, "  GREAT!\n \n Now add some \n Cheese in it!");
    ShowTutSlot(*this, kCheeseSlot, true);
    pref::Write(prefs, pref::kP_TutClick, 2);
}

// The first cheese is on: points at the pan and opens the ovens.
engine::Routine TheGameController::PizzaGameTutorial02() {
    engine::PreferenceStore& prefs = world().prefs;
    if (!firstLevelTutorialRuns(prefs)) co_return;
    SetTutTimeScale(*this, 1);
    pref::Write(prefs, pref::kP_TutClick, 1);
    ShowTutPanel(*this, true);
    SetTutText(*this, "      That's it! \n Now your basic \n Pizza is ready  \n to Bake!");
    ShowTutSlot(*this, kCheeseSlot, false);
    co_await engine::Wait(1);

    MoveTutGuider(*this, 6, -0.8f);
    SetTutText(*this, "TAP Pizza Pan \n to bake the \n Pizza in the  \n Oven.");
    ShowTutSlot(*this, kPanSlot, true);
    // Once open, the ovens stay open on every later level.
    pref::Write(prefs, pref::kP_TutClicki, 2);
}

// The first pizza is in an oven: the tutorial ends on its own timer while the pizza bakes.
engine::Routine TheGameController::PizzaGameTutorial03() {
    engine::PreferenceStore& prefs = world().prefs;
    if (!firstLevelTutorialRuns(prefs)) co_return;
    pref::Write(prefs, pref::kP_TutClick, 1);
    ShowTutPanel(*this, true);
    MoveTutGuider(*this, 0.6f, 0.4f);
    SetTutText(*this, "  BINGOO!!!\n\n Now just wait \n for pizza to \n cook.!");
    ShowTutSlot(*this, kPanSlot, false);
    ShowTutGuiderImage(*this, true);
    co_await engine::Wait(2.75);

    ShowTutGuider(*this, false);
    co_await engine::Wait(0.5);

    ShowTutGuider(*this, true);
    pref::Write(prefs, pref::kPizzaGameTutorial, pref::kDone);
    SetTutText(*this, "Just TAP Oven \n to serve your \n first Pizza\n before it burn!!");
    co_await engine::Wait(2);

    ShowTutPanel(*this, false);
    pref::Write(prefs, pref::kP_TutClick, 2);
    co_await engine::Wait(3.8);

    ShowTutSlot(*this, kPanSlot, false);
    ShowTutGuiderImage(*this, false);
    ShowTutPanel(*this, true);
    SetTutText(*this, "    YUMMY!!!\n You can also \n serve Soft Drink\n on customers\n demand!");
    ShowTutSlot(*this, kSoftDrinkSlot, true);
    co_await engine::Wait(2.2);

    ShowTutPanel(*this, false);
    ShowTutSlot(*this, kSoftDrinkSlot, false);
}

namespace {

// One new-item hint, shown on its own level only; it leaves the time scale alone.
engine::Routine showNewItemHint(TheGameController& gc, const NewItemHint& h) {
    engine::PreferenceStore& prefs = gc.world().prefs;
    if (TheLevelManager::currentLevel != h.level || pref::Read(prefs, h.key) != pref::kActive) co_return;
    co_await engine::Wait(0.5);

    ShowTutPanel(gc, true);
    pref::Write(prefs, pref::kP_TutClick, 1);
    ShowTutSlot(gc, h.slot, true);
    ShowTutGuiderImage(gc, false);
    SetTutText(gc, h.text);
    MoveTutGuider(gc, h.x, h.y);
    co_await engine::Wait(h.shownFor);

    pref::Write(prefs, h.key, pref::kDone);
    ShowTutSlot(gc, h.slot, false);
    pref::Write(prefs, pref::kP_TutClick, 2);
    ShowTutPanel(gc, false);
}

const NewItemHint kChicken{pref::kGameTutorial_Chick, 6, 4, -1.29f, 0.1f, 3,
                           "  Chicken Pizza \n    Unlocked! \n Sauce + Cheese \n   + Chicken = \n  Chicken Pizza!"};
const NewItemHint kSausage{pref::kGameTutorial_Sausage, 15, 5, -1.75f, 0.75f, 3,
                           "  Sausage Pizza \n    Unlocked! \n Sauce + Cheese \n   + Sausage = \n  Sausage Pizza!"};
const NewItemHint kPrawn{pref::kGameTutorial_Prown, 22, 6, 0.42f, -0.59f, 3,
                         "  Prown Pizza \n    Unlocked! \n Sauce + Cheese \n + Prown = \n  Prown Pizza!"};
const NewItemHint kMeat{pref::kGameTutorial_Meat, 31, 7, -1.37f, -0.28f, 3,
                        "  Meat Pizza \n    Unlocked! \n Sauce + Cheese \n + Meat = \n  Meat Pizza!"};
const NewItemHint kVegetables{pref::kGameTutorial_Veg, 39, 8, 3.28f, -2.76f, 3.5,
                              " Vegetables \n    Unlocked! \n Now you can \n also add some \n veges topping!"};

}  // namespace

engine::Routine TheGameController::PizzaGameTutorial04() { return showNewItemHint(*this, kChicken); }
engine::Routine TheGameController::PizzaGameTutorial05() { return showNewItemHint(*this, kSausage); }
engine::Routine TheGameController::PizzaGameTutorial06() { return showNewItemHint(*this, kPrawn); }
engine::Routine TheGameController::PizzaGameTutorial07() { return showNewItemHint(*this, kMeat); }
engine::Routine TheGameController::PizzaGameTutorial08() { return showNewItemHint(*this, kVegetables); }

}  // namespace game
