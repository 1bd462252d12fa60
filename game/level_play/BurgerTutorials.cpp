#include <string_view>

#include "game/common/PrefKeys.h"
#include "game/progression/TheLevelManager.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TutorialSteps.h"

namespace game {

namespace {

// The burger walkthrough's highlight slots.
enum Slot { kBunSlot = 0, kPattySlot = 1, kGrillSlot = 2, kPlateSlot = 3, kColaSlot = 4 };

// The burger tutorials talk through the shared tutorial objects and gate the kitchen's taps
// through "TutClick".
Tutorial tutorial(TheGameController& gc) { return Tutorial(gc, pref::kTutClick); }

// The walkthrough runs on level 1 until it is done.
bool walkthrough(const Tutorial& t) {
    return TheLevelManager::currentLevel == 1 && !t.is(pref::kGameTutorial, pref::kDone);
}

// The hints lend "TutClick" only once the walkthrough is over: while it runs the gate is
// the walkthrough's, and a hint's 7 would refuse the tap the walkthrough waits for.
void hintGate(const Tutorial& t, int step) {
    if (t.is(pref::kGameTutorial, pref::kDone)) t.gate(step);
}

struct Hint {
    const pref::StringKey& key;
    int slot;
    std::string_view text;
    bool keepSlot;  // the slot stays shown after the hint, with the guider image back on
};

constexpr float kHintGuiderX = 3.15f, kHintGuiderY = 0.68f;

engine::Routine newItemHint(TheGameController& gc, Hint h) {
    const Tutorial t = tutorial(gc);
    if (!t.is(h.key, pref::kActive)) co_return;
    if (!co_await t.Wait(1.7)) co_return;
    hintGate(t, 1);
    t.panel(true);
    t.moveGuider(kHintGuiderX, kHintGuiderY);
    t.text(h.text);
    if (!co_await t.Wait(1)) co_return;
    t.guiderImage(false);
    t.slot(h.slot, true);
    if (!co_await t.Wait(2)) co_return;
    t.guider(false);
    t.marker(h.slot, true);
    t.popSound();
    t.finish(h.key);
    if (!co_await t.Wait(3)) co_return;
    hintGate(t, 7);
    if (h.keepSlot) {
        t.guiderImage(true);
        t.panel(false);
    } else {
        t.panel(false);
        t.slot(h.slot, false);
    }
}

}  // namespace

// --- the first-level walkthrough: one burger and one cola, tap by tap

engine::Routine TheGameController::GameTutorial() {
    const Tutorial t = tutorial(*this);
    if (!walkthrough(t) || tutTemp != 0) co_return;
    t.gate(1);
    tutTemp = 1;
    // The first customer of a walkthrough that starts again orders the burger again; without
    // this a restarted walkthrough would wait for a burger nobody orders.
    pref::Write(t.prefs(), pref::kBurgerTutorial, pref::kNotDone);
    t.guiderImage(true);
    if (!co_await t.Wait(1)) co_return;
    t.panel(true);
    if (!co_await t.Wait(3)) co_return;
    t.gate(2);
    t.text("Let's start with\n simple Burger.\n\n   Tap on BUN\n   to continue!");
    t.freeze(true);
    t.guiderImage(false);
    t.slot(kBunSlot, true);
}

engine::Routine TheGameController::GameTutorial01() {
    const Tutorial t = tutorial(*this);
    if (!walkthrough(t)) co_return;
    t.freeze(false);
    t.guiderImage(true);
    t.text("\n    Nice Start!");
    t.gate(1);
    t.slot(kBunSlot, false);
    if (!co_await t.Wait(1)) co_return;
    t.guiderImage(false);
    t.guider(true);
    t.text("Now cook Patty \n  for your first \n Juicy Burger.\n\nTAP on PATTY!");
    t.gate(3);
    t.freeze(true);
    t.slot(kPattySlot, true);
}

engine::Routine TheGameController::GameTutorial02() {
    const Tutorial t = tutorial(*this);
    if (!walkthrough(t)) co_return;
    t.freeze(false);
    t.slot(kPattySlot, false);
    t.guiderImage(true);
    if (!co_await t.NextFrame()) co_return;
    t.guiderImage(false);
    t.text("\n  Let's wait till\n    it's sizzling...");
    t.gate(1);
    t.slot(kGrillSlot, true);
    t.marker(kGrillSlot, false);
}

engine::Routine TheGameController::GameTutorial03() {
    const Tutorial t = tutorial(*this);
    if (!walkthrough(t)) co_return;
    t.freeze(true);
    if (!co_await t.NextFrame()) co_return;  // the game is frozen now
    t.marker(kGrillSlot, true);
    t.text(" Your first Patty \n  is cooked. \n\n  Hurry up don't \n  let it burn!");
    t.gate(4);
}

engine::Routine TheGameController::GameTutorial04() {
    const Tutorial t = tutorial(*this);
    if (!walkthrough(t)) co_return;
    t.freeze(false);
    t.slot(kGrillSlot, false);
    t.guiderImage(true);
    if (!co_await t.NextFrame()) co_return;
    t.guiderImage(false);
    t.gate(5);
    t.text("Kudos!\n Your first Burger \n  is ready to \n  Serve & Earn!!!");
    t.slot(kPlateSlot, true);
}

engine::Routine TheGameController::GameTutorial05() {
    const Tutorial t = tutorial(*this);
    if (!walkthrough(t)) co_return;
    t.slot(kPlateSlot, false);
    t.guider(false);
    t.gate(1);
    if (!co_await t.Wait(0.7)) co_return;
    t.gate(6);
    t.slot(kColaSlot, true);
    t.finish(pref::kCokeTutorial);
}

engine::Routine TheGameController::GameTutorial06() {
    const Tutorial t = tutorial(*this);
    // The cola machine still answers during the closing texts; a second cola must not start
    // them over.
    if (!walkthrough(t) || tutClosing_) co_return;
    tutClosing_ = true;
    t.guiderImage(true);
    t.slot(kColaSlot, false);
    if (!co_await t.Wait(2)) co_return;
    t.guider(true);
    t.text("  One last tip!\n\n   DOUBLE TAP \n to throw item in\n  the Trash Bin.");
    if (!co_await t.Wait(4)) co_return;
    t.panel(false);
    if (!co_await t.Wait(0.5)) co_return;
    t.panel(true);
    t.text(" Now start your\n journey toward \nthe Flambrix.\n\n  Good Luck!!");
    if (!co_await t.Wait(4)) co_return;
    t.panel(false);
    t.finish(pref::kGameTutorial);
    t.gate(7);
}

// --- the burn hint, once, the first time anything burns on a burger grill

engine::Routine TheGameController::GameTutorial07() {
    const Tutorial t = tutorial(*this);
    if (t.is(pref::kGameTutorial2, pref::kDone)) co_return;
    hintGate(t, 1);
    t.panel(true);
    t.guider(true);
    t.guiderImage(true);
    t.text("Opps.. \n\n Tap the burning\n item to throw in\n the Trash Bin. ");
    if (!co_await t.Wait(3)) co_return;
    hintGate(t, 7);
    t.finish(pref::kGameTutorial2);
    t.panel(false);
}

// --- new-item hints, started by the fit-out

engine::Routine TheGameController::GameTutorial08() {
    return newItemHint(*this, {pref::kGameTutorial_K, 5, "Some Customers\n prefer Ketchup \n on the HotDog! ", true});
}
engine::Routine TheGameController::GameTutorial09() {
    return newItemHint(*this, {pref::kGameTutorial_T, 6, "Some Customers\n prefer Tomato \n in the Burger! ", true});
}
engine::Routine TheGameController::GameTutorial10() {
    return newItemHint(*this, {pref::kGameTutorial_C, 7, "Some Customers\n prefer Cheese \n in the Burger! ", false});
}
engine::Routine TheGameController::GameTutorial11() {
    return newItemHint(*this, {pref::kGameTutorial_HD, 8, "HotDog is\n added in your \n Menu! ", false});
}

}  // namespace game
