#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "game/progression/TheLevelManager.h"
#include "game/kitchen/ThePlateController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TheGameController.h"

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

void setActive(const engine::ObjRef& o, bool on) {
    if (o) o->SetActive(on);
}

engine::GameObject* slot(const TheGameController& gc, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= gc.tutHighlighting.size()) return nullptr;
    return gc.tutHighlighting[static_cast<std::size_t>(i)].get();
}

void showSlot(const TheGameController& gc, int i, bool on) {
    if (engine::GameObject* s = slot(gc, i)) s->SetActive(on);
}

// The tap marker is the slot's first child and shows or hides apart from the slot.
void showMarker(const TheGameController& gc, int i, bool on) {
    if (engine::GameObject* s = slot(gc, i))
        if (engine::GameObject* marker = s->transform.GetChild(0)) marker->SetActive(on);
}

// The guide figure's own picture; the guider object itself stays as it is.
void guiderImage(const TheGameController& gc, bool on) {
    if (gc.tutGuider)
        if (auto* image = gc.tutGuider->GetComponent<engine::SpriteRenderer>()) image->SetEnabled(on);
}

void say(TheGameController& gc, std::string_view text) {
    if (gc.TutText) gc.TutText->text = std::string(text);
}

// A step that waits for a tap on a bin or a fryer stops the game while it asks.
void freeze(TheGameController& gc) { gc.world().time.timeScale = 0; }
void run(TheGameController& gc) { gc.world().time.timeScale = 1; }

void writeGate(TheGameController& gc, int value) { pref::Write(gc.world().prefs, pref::kD_TutClick, value); }
void finish(TheGameController& gc, const pref::StringKey& key) { pref::Write(gc.world().prefs, key, pref::kDone); }
bool isActive(const TheGameController& gc, const pref::StringKey& key) {
    return pref::Read(gc.world().prefs, key) == pref::kActive;
}

// The first-level walkthrough runs on level 1 until its key is "Done".
bool firstDonutRuns(const TheGameController& gc) {
    return TheLevelManager::currentLevel == 1 && pref::Read(gc.world().prefs, pref::kDonutGameTutorial) != pref::kDone;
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
    if (!isActive(gc, key)) co_return;
    const engine::ObjRef self = gc.gameObjectRef();
    writeGate(gc, 1);
    co_await engine::Wait(0.3);
    if (!self) co_return;
    setActive(gc.tutPanel, true);
    say(gc, text);
    co_await engine::Wait(2);
    if (!self) co_return;
    guiderImage(gc, false);
    showSlot(gc, slotIndex, true);
    setActive(gc.tutGuider, false);
    co_await engine::Wait(2);
    if (!self) co_return;
    showMarker(gc, slotIndex, true);
    if (auto* sound = gc.gameSoundController ? gc.gameSoundController->GetComponent<GameSoundController>() : nullptr)
        sound->CustomerOrderPopSound();
    finish(gc, key);
    writeGate(gc, 2);
    co_await engine::Wait(2.3);
    if (!self) co_return;
    guiderImage(gc, true);
    setActive(gc.tutPanel, false);
}

}  // namespace

// --- the first donut

engine::Routine TheGameController::DonutGameTutorial() {
    const engine::ObjRef self = gameObjectRef();
    if (!firstDonutRuns(*this)) {
        // A hint cut short by leaving its level leaves "D_TutClick" shut, and the hint may
        // never come back (its item upgraded since); the juicer and fruit bin would then
        // never answer. Hints start with the scene and reopen it by 4.3 s: past that, open it.
        co_await engine::Wait(kHintsShutSeconds);
        if (!self) co_return;
        if (const int left = pref::Read(world().prefs, pref::kD_TutClick); left != 2) {
            Log("D_TutClick was left at " + std::to_string(left) + "; the donut taps answer again");
            writeGate(*this, 2);
        }
        co_return;
    }
    engine::PreferenceStore& prefs = world().prefs;
    pref::Write(prefs, pref::kTut_Active, pref::kDisActive);
    writeGate(*this, 1);
    guiderImage(*this, true);
    co_await engine::Wait(0.5);
    if (!self) co_return;
    setActive(tutPanel, true);
    co_await engine::Wait(3);
    if (!self) co_return;
    // The donut bin answers from here to the end of the level.
    writeGate(*this, 2);
    say(*this, " Now let's cook\n  Some Donuts.\n\n Tap on DONUT!");
    freeze(*this);
    guiderImage(*this, false);
    showSlot(*this, kDonutBin, true);
}

void TheGameController::DonutGameTutorial01() {
    if (!firstDonutRuns(*this)) return;
    run(*this);
    guiderImage(*this, true);
    say(*this, "\n   GREAT!");
    showSlot(*this, kDonutBin, false);
    showSlot(*this, kFryer, true);
    showMarker(*this, kFryer, false);
    setActive(tutGuider, false);
}

void TheGameController::DonutGameTutorial02() {
    if (!firstDonutRuns(*this)) return;
    // With every tray holding a donut the fryer tap could move nothing, and a frozen game
    // would never serve a tray to free one: ask for the tap but let the game run.
    if (emptyTrayReady(*this)) freeze(*this);
    showMarker(*this, kFryer, true);
    setActive(tutGuider, false);
}

void TheGameController::DonutGameTutorial03() {
    if (!firstDonutRuns(*this)) return;
    run(*this);
    showSlot(*this, kFryer, false);
    showSlot(*this, kTray, true);
    setActive(tutGuider, false);
}

engine::Routine TheGameController::DonutGameTutorial04() {
    if (!firstDonutRuns(*this)) co_return;
    showSlot(*this, kTray, false);
    co_await engine::Wait(1);
    guiderImage(*this, true);
    setActive(tutGuider, true);
    say(*this, "\n   KUDOS! \n\n Now hunt for\n     Glory!!");
    finish(*this, pref::kDonutGameTutorial);
    co_await engine::Wait(2);
    // A donut fried meanwhile may have framed the tray again.
    showSlot(*this, kTray, false);
    setActive(tutGuider, false);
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
    if (!isActive(*this, pref::kDonutGameTutorial_Shake)) co_return;
    const engine::ObjRef self = gameObjectRef();
    writeGate(*this, 1);
    co_await engine::Wait(0.3);
    if (!self) co_return;
    setActive(tutPanel, true);
    say(*this, "Now serve your\n customers with\n Shakes too!  ");
    co_await engine::Wait(2.3);
    if (!self) co_return;
    writeGate(*this, 2);
    showSlot(*this, kJuicer, true);
    guiderImage(*this, false);
    co_await engine::Wait(0.5);
    if (!self) co_return;
    setActive(tutGuider, false);
    guiderImage(*this, true);
    finish(*this, pref::kDonutGameTutorial_Shake);
}

engine::Routine TheGameController::DonutGameTutorial10() {
    if (!isActive(*this, pref::kDonutGameTutorial_Shaking)) co_return;
    const engine::ObjRef self = gameObjectRef();
    setActive(tutPanel, true);
    setActive(tutGuider, true);
    showSlot(*this, kJuicer, false);
    say(*this, " Nice!!\n  Now wait for\n  Shake to mix.  ");
    co_await engine::Wait(3);
    if (!self) co_return;
    showSlot(*this, kJuicer, false);
    setActive(tutGuider, false);
    finish(*this, pref::kDonutGameTutorial_Shaking);
}

engine::Routine TheGameController::DonutGameTutorial11() {
    if (!isActive(*this, pref::kDonutGameTutorial_ShakeFruit)) co_return;
    const engine::ObjRef self = gameObjectRef();
    co_await engine::Wait(0.4);
    if (!self) co_return;
    setActive(tutPanel, true);
    setActive(tutGuider, true);
    showSlot(*this, kFruitBin, true);
    say(*this, " Now add\n  some fruit\n  ingredients.  ");
    guiderImage(*this, false);
    co_await engine::Wait(3);
    if (!self) co_return;
    setActive(tutGuider, false);
    finish(*this, pref::kDonutGameTutorial_ShakeFruit);
}

engine::Routine TheGameController::DonutGameTutorial12() {
    if (!isActive(*this, pref::kDonutGameTutorial_ShakeWaffer)) co_return;
    const engine::ObjRef self = gameObjectRef();
    showSlot(*this, kFruitBin, false);
    co_await engine::Wait(0.4);
    if (!self) co_return;
    setActive(tutPanel, true);
    setActive(tutGuider, true);
    showSlot(*this, kWaferBin, true);
    say(*this, " Now add\n  some waffers\n  ingredients.  ");
    guiderImage(*this, false);
    co_await engine::Wait(3);
    if (!self) co_return;
    setActive(tutGuider, false);
    finish(*this, pref::kDonutGameTutorial_ShakeWaffer);
}

engine::Routine TheGameController::DonutGameTutorial13() {
    if (!isActive(*this, pref::kDonutGameTutorial_ShakeDone)) co_return;
    const engine::ObjRef self = gameObjectRef();
    showSlot(*this, kWaferBin, false);
    co_await engine::Wait(0.4);
    if (!self) co_return;
    setActive(tutPanel, true);
    setActive(tutGuider, true);
    say(*this, " Great!!\n Now your Shake\n is ready to serve.  ");
    guiderImage(*this, true);
    co_await engine::Wait(4);
    if (!self) co_return;
    finish(*this, pref::kDonutGameTutorial_ShakeDone);
    setActive(tutPanel, false);
}

}  // namespace game
