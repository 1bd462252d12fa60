/*
 * Runs a soft-drink dispenser from tap to filled slot. Each frame it checks for a tap and then
 * updates the progress bar; an accepted tap starts a routine that advances the pour and finally
 * dresses the ready slot and hangs a copy of it there as the drink. That child is what marks the
 * slot as taken, so the next pour has to wait until it leaves. Coins pass through the preferences:
 * CheckUpgrade stores them by level at the start, and each accepted tap reads them back.
 */
#include "game/kitchen/TheSoftDrinkController.h"

#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/kitchen/CookTiming.h"
#include "game/kitchen/DrinkReadyController.h"
#include "game/kitchen/DrinkStation.h"
#include "game/kitchen/KitchenTap.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TapGates.h"

namespace game {

void TheSoftDrinkController::References(engine::RefVisitor& v) {
    v(gameSoundController);
    v(softDrinkProcessBar);
    v(readyProduct);
    v(desiredPosition);
}

void TheSoftDrinkController::ArtNames(engine::ArtNameSink& out) const {
    out.Sprites(glassUpgrades);
    out.Sprite(readySoftDrink);
}

void TheSoftDrinkController::Awake() { gameSoundController = TaggedRef(world(), "GameSound"); }

void TheSoftDrinkController::Start() {
    // Read at the start, not at creation: the fit-out shows the dispensers of the level
    // before it stores this level's pour time.
    dispenserTiming = pref::Read(world().prefs, pref::kSoftDrinkTime);
    CheckUpgrade();
    softDrinkProcessBar = FindDrinkBar(world(), gameObject().name);
}

// Levels 1 to 3 map to list entries 0 to 2; any other level changes neither looks nor coins. A
// list that is too short just keeps the old look, and the coins are still written: 3 at level 1, 5
// at level 2 and 7 at level 3.
void TheSoftDrinkController::CheckUpgrade() {
    engine::PreferenceStore& prefs = world().prefs;
    const int level = pref::Read(prefs, pref::ItemLevel(pref::k11_SoftDrink), 1);
    if (level < 1 || level > 3) return;
    const auto i = static_cast<std::size_t>(level - 1);
    if (i < glassUpgrades.size())
        if (auto* s = gameObject().GetComponent<engine::SpriteRenderer>()) s->sprite = glassUpgrades[i];
    if (const auto* p = readyProduct ? readyProduct->GetComponent<TheProductController>() : nullptr;
        p && i < p->donutProductStages.size())
        readySoftDrink = p->donutProductStages[i];
    // Every soft drink is worth the same at a level.
    for (int drink = 0; drink < 3; ++drink)
        pref::Write(prefs, pref::ProductCoin(SoftDrinkTemplateName(drink)), 1 + 2 * level);
}

void TheSoftDrinkController::Update() {
    managePlayerTouch();
    SoftDrinkTimerBar();
}

void TheSoftDrinkController::managePlayerTouch() {
    engine::World& w = world();
    // Worked out anew each frame from the slot's children, so the value set when a pour starts
    // lasts only until the next frame. During the pour it is dispensering that keeps further taps
    // out.
    drinkReady = desiredPosition && desiredPosition->transform.childCount() > 0;
    if (!KitchenTapped(gameObject(), "SoftDrink")) return;
    if (drinkReady || dispensering) return;
    if (TapRefused(w, TapGate::SoftDrinkDispenser)) return;
    // Tested before the flags are set: a dispenser that cannot pour must not be left marked as
    // busy.
    if (!desiredPosition || !desiredPosition->GetComponent<DrinkReadyController>() || !readyProduct) {
        Log(gameObject().name + " has no ready slot or drink to pour; nothing poured");
        return;
    }
    drinkReady = dispensering = true;
    // Read at the tap and kept for the whole pour, so a price stored meanwhile counts from the
    // next drink on.
    _coinValue = pref::Read(w.prefs, pref::ProductCoin(readyProduct->name));
    StartRoutine(SoftDrinkDispensering());
}

// Called between pours too: the progress is 0 before the first pour, then stays at 1 or just above
// until the next one resets it.
void TheSoftDrinkController::SoftDrinkTimerBar() { ShowDrinkBar(softDrinkProcessBar, _drinkTiming); }

engine::Routine TheSoftDrinkController::SoftDrinkDispensering() {
    engine::World& w = world();
    PlayMachineSound(SoundOf(gameSoundController), dispenserTiming);
    _drinkTiming = 0;
    while (_drinkTiming < 1) {
        _drinkTiming = AdvanceProgress(_drinkTiming, w.time.deltaTime, dispenserTiming);
        co_await engine::NextFrame();
    }
    Log("What...");
    // Cleared before the checks below, so that leaving early does not keep the dispenser locked.
    dispensering = false;
    // The slot and the drink may have gone while the pour ran (the scene ends).
    auto* slot = desiredPosition ? desiredPosition->GetComponent<DrinkReadyController>() : nullptr;
    const auto* drink = readyProduct ? readyProduct->GetComponent<TheProductController>() : nullptr;
    if (!slot || !drink) co_return;
    engine::GameObject& slotObject = *desiredPosition;
    auto* look = slotObject.GetComponent<engine::SpriteRenderer>();
    // The slot has to be dressed before it is copied, because the copy takes its look from it.
    if (look) look->sprite = readySoftDrink;
    slot->productID = drink->productID;
    if (look) look->SetEnabled(true);
    slot->ProductValue(_coinValue);
    // The copy is what flies; the slot keeps its own look until it is served.
    engine::GameObject& copy = w.Instantiate(slotObject, slotObject.transform.position());
    // Being a child of the slot is what makes drinkReady true from the next frame on.
    copy.transform.SetParent(&slotObject);
    // The copy comes with the slot's collider and controller. Both are turned off so that it
    // neither catches taps nor acts as a second slot.
    if (auto* box = copy.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (auto* c = copy.GetComponent<DrinkReadyController>()) c->SetEnabled(false);
    if (GameSoundController* s = SoundOf(gameSoundController)) s->ProductReadySound();
}

void TheSoftDrinkController::Report(nlohmann::json& out) const {
    const auto* p = readyProduct ? readyProduct->GetComponent<TheProductController>() : nullptr;
    // A dispenser without a usable drink template reports product ID 0.
    out["productID"] = p ? p->productID : 0;
    out["drinkReady"] = drinkReady;
    out["dispensering"] = dispensering;
    out["_drinkTiming"] = _drinkTiming;
    out["_coinValue"] = _coinValue;
}

}  // namespace game
