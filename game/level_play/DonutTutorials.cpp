#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "game/common/PrefKeys.h"
#include "game/progression/TheLevelManager.h"
#include "game/kitchen/ThePlateController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TutorialSteps.h"

// The donut restaurant's tutorials: the walkthrough of the first donut on level 1, the hints
// for each new topping, and the shake hints that follow the juicer. Every step talks through
// the shared panel, guider, text and highlight slots and opens the donut taps through
// "D_TutClick".
namespace game {

namespace {

// Every hint that shuts the donut taps has reopened them this long after the scene started.
constexpr double kHintsShutSeconds = 4.4;

// Highlight slots of the donut scene.
constexpr int kDonutBin = 0, kFryer = 1, kTray = 2, kJuicer = 8, kFruitBin = 9, kWaferBin = 10;

// The donut tutorials talk through the shared tutorial objects and open the donut taps
// through "D_TutClick".
Tutorial tutorial(TheGameController& gc) { return Tutorial(gc, pref::kD_TutClick); }

// The first-level walkthrough runs on level 1 until its key is "Done".
bool firstDonutRuns(const Tutorial& t) {
    return TheLevelManager::currentLevel == 1 && !t.is(pref::kDonutGameTutorial, pref::kDone);
}

// True when a tray stands ready to take a fried donut, so that the fryer tap can have its
// effect; the same test the fryer makes when it looks for a tray.
bool emptyTrayReady(const TheGameController& gc) {
    for (const engine::ObjRef& t : gc.DonutTrays)
        if (const auto* tray = t && t->activeInHierarchy() ? t->GetComponent<ThePlateController>() : nullptr;
            tray && !tray->isBunFull && !tray->isKekabFull)
            return true;
    return false;
}

// One sequence for each new topping: the text, the item framed, then the tap marker.
engine::Routine newItemHint(TheGameController& gc, pref::StringKey key, int slotIndex, std::string_view text) {
    const Tutorial t = tutorial(gc);
    if (!t.is(key, pref::kActive)) co_return;
    t.gate(1);
    if (!co_await t.Wait(0.3)) co_return;
    t.panel(true);
    t.text(text);
    if (!co_await t.Wait(2)) co_return;
    t.guiderImage(false);
    t.slot(slotIndex, true);
    t.guider(false);
    if (!co_await t.Wait(2)) co_return;
    t.marker(slotIndex, true);
    t.popSound();
    t.finish(key);
    t.gate(2);
    if (!co_await t.Wait(2.3)) co_return;
    t.guiderImage(true);
    t.panel(false);
}

// A shake ingredient's hint: the bin of the step before unframed (none: -1), then the talk
// with the ingredient's bin framed.
engine::Routine shakeIngredientHint(TheGameController& gc, const pref::StringKey& key, int before, int bin,
                                    std::string_view text) {
    const Tutorial t = tutorial(gc);
    if (!t.is(key, pref::kActive)) co_return;
    if (before >= 0) t.slot(before, false);
    if (!co_await t.Wait(0.4)) co_return;
    t.panel(true);
    t.guider(true);
    t.slot(bin, true);
    t.text(text);
    t.guiderImage(false);
    if (!co_await t.Wait(3)) co_return;
    t.guider(false);
    t.finish(key);
}

}  // namespace

// --- the first donut

engine::Routine TheGameController::DonutGameTutorial() {
    const Tutorial t = tutorial(*this);
    if (!firstDonutRuns(t)) {
        // A hint cut short by leaving its level leaves "D_TutClick" shut, and the hint may
        // never come back (its item upgraded since); the juicer and fruit bin would then
        // never answer. Hints start with the scene and reopen it by 4.3 s: past that, open it.
        if (!co_await t.Wait(kHintsShutSeconds)) co_return;
        if (const int left = pref::Read(world().prefs, pref::kD_TutClick); left != 2) {
            Log("D_TutClick was left at " + std::to_string(left) + "; the donut taps answer again");
            t.gate(2);
        }
        co_return;
    }
    engine::PreferenceStore& prefs = world().prefs;
    pref::Write(prefs, pref::kTut_Active, pref::kDisActive);
    t.gate(1);
    t.guiderImage(true);
    if (!co_await t.Wait(0.5)) co_return;
    t.panel(true);
    if (!co_await t.Wait(3)) co_return;
    // The donut bin answers from here to the end of the level.
    t.gate(2);
    t.text(" Now let's cook\n  Some Donuts.\n\n Tap on DONUT!");
    t.freeze(true);
    t.guiderImage(false);
    t.slot(kDonutBin, true);
}

void TheGameController::DonutGameTutorial01() {
    const Tutorial t = tutorial(*this);
    if (!firstDonutRuns(t)) return;
    t.freeze(false);
    t.guiderImage(true);
    t.text("\n   GREAT!");
    t.slot(kDonutBin, false);
    t.slot(kFryer, true);
    t.marker(kFryer, false);
    t.guider(false);
}

void TheGameController::DonutGameTutorial02() {
    const Tutorial t = tutorial(*this);
    if (!firstDonutRuns(t)) return;
    // With every tray holding a donut the fryer tap could move nothing, and a frozen game
    // would never serve a tray to free one: ask for the tap but let the game run.
    if (emptyTrayReady(*this)) t.freeze(true);
    t.marker(kFryer, true);
    t.guider(false);
}

void TheGameController::DonutGameTutorial03() {
    const Tutorial t = tutorial(*this);
    if (!firstDonutRuns(t)) return;
    t.freeze(false);
    t.slot(kFryer, false);
    t.slot(kTray, true);
    t.guider(false);
}

engine::Routine TheGameController::DonutGameTutorial04() {
    const Tutorial t = tutorial(*this);
    if (!firstDonutRuns(t)) co_return;
    t.slot(kTray, false);
    if (!co_await t.Wait(1)) co_return;
    t.guiderImage(true);
    t.guider(true);
    t.text("\n   KUDOS! \n\n Now hunt for\n     Glory!!");
    t.finish(pref::kDonutGameTutorial);
    if (!co_await t.Wait(2)) co_return;
    // A donut fried meanwhile may have framed the tray again.
    t.slot(kTray, false);
    t.guider(false);
}

// --- new toppings

engine::Routine TheGameController::DonutGameTutorial05() {
    return newItemHint(*this, pref::kDonutGameTutorial_C, 4, "Chocolate Donut!\n\n        Yummy.... ");
}
engine::Routine TheGameController::DonutGameTutorial06() {
    return newItemHint(*this, pref::kDonutGameTutorial_CC, 5, "Some Customers\n prefer Coconut \n in their Donut! ");
}
engine::Routine TheGameController::DonutGameTutorial07() {
    return newItemHint(*this, pref::kDonutGameTutorial_S, 6, "Some Customers\n  prefer \n Strawberry \n Flavour! ");
}
engine::Routine TheGameController::DonutGameTutorial08() {
    return newItemHint(*this, pref::kDonutGameTutorial_SR, 7,
                       "Some Customers\n  prefer \n Strawberry with \n Rainbow\n Sprinkles! ");
}

// --- the first shake

engine::Routine TheGameController::DonutGameTutorial09() {
    const Tutorial t = tutorial(*this);
    if (!t.is(pref::kDonutGameTutorial_Shake, pref::kActive)) co_return;
    t.gate(1);
    if (!co_await t.Wait(0.3)) co_return;
    t.panel(true);
    t.text("Now serve your\n customers with\n Shakes too!  ");
    if (!co_await t.Wait(2.3)) co_return;
    t.gate(2);
    t.slot(kJuicer, true);
    t.guiderImage(false);
    if (!co_await t.Wait(0.5)) co_return;
    t.guider(false);
    t.guiderImage(true);
    t.finish(pref::kDonutGameTutorial_Shake);
}

engine::Routine TheGameController::DonutGameTutorial10() {
    const Tutorial t = tutorial(*this);
    if (!t.is(pref::kDonutGameTutorial_Shaking, pref::kActive)) co_return;
    t.panel(true);
    t.guider(true);
    t.slot(kJuicer, false);
    t.text(" Nice!!\n  Now wait for\n  Shake to mix.  ");
    if (!co_await t.Wait(3)) co_return;
    t.slot(kJuicer, false);
    t.guider(false);
    t.finish(pref::kDonutGameTutorial_Shaking);
}

engine::Routine TheGameController::DonutGameTutorial11() {
    return shakeIngredientHint(*this, pref::kDonutGameTutorial_ShakeFruit, -1, kFruitBin,
                               " Now add\n  some fruit\n  ingredients.  ");
}

engine::Routine TheGameController::DonutGameTutorial12() {
    return shakeIngredientHint(*this, pref::kDonutGameTutorial_ShakeWaffer, kFruitBin, kWaferBin,
                               " Now add\n  some waffers\n  ingredients.  ");
}

engine::Routine TheGameController::DonutGameTutorial13() {
    const Tutorial t = tutorial(*this);
    if (!t.is(pref::kDonutGameTutorial_ShakeDone, pref::kActive)) co_return;
    t.slot(kWaferBin, false);
    if (!co_await t.Wait(0.4)) co_return;
    t.panel(true);
    t.guider(true);
    t.text(" Great!!\n Now your Shake\n is ready to serve.  ");
    t.guiderImage(true);
    if (!co_await t.Wait(4)) co_return;
    t.finish(pref::kDonutGameTutorial_ShakeDone);
    t.panel(false);
}

}  // namespace game
