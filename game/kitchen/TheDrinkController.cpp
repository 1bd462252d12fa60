/*
 * Runs one self-filling cola glass and the flight of the cola last served from it. CoffeeMaker
 * advances the fill progress frame by frame and then raises coffeeReady; the cola machine restarts
 * the fill at a serve and hands over coke, curCustomer and isCustomer, after which Update moves
 * the flight. Filling and flight do not wait for each other, so the glass refills while its last
 * cola is still in the air.
 */
#include "game/kitchen/TheDrinkController.h"

#include <nlohmann/json.hpp>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/PrefKeys.h"
#include "game/progression/TheBoostActivator.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/CookTiming.h"
#include "game/kitchen/Delivery.h"
#include "game/kitchen/DrinkStation.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/GameSoundController.h"

namespace game {

void TheDrinkController::References(engine::RefVisitor& v) {
    v(allReadyProducts);
    v(glassController);
    v(systemController);
    v(gameSoundController);
    v(readyProduct);
    v(cokeProcessBar);
    v(coke);
    v(curCustomer);
}

void TheDrinkController::Awake() {
    engine::World& w = world();
    CheckUpgrade();
    coffeeTimer = pref::Read(w.prefs, pref::kColaTime);
    glassController = TaggedRef(w, "Coffee");
    systemController = TaggedRef(w, "SystemController");
    gameSoundController = TaggedRef(w, "GameSound");
    cokeProcessBar = FindDrinkBar(w, gameObject().name);
}

void TheDrinkController::CheckUpgrade() {
    const int level = pref::Read(world().prefs, pref::ItemLevel(pref::k02_Glass), 1);
    // Levels count from 1, so level 2 takes entry 1. A level outside 1 to 3, or past the end of
    // the list, leaves readyProduct and the full look as they were set.
    if (level < 1 || level > 3 || static_cast<std::size_t>(level) > allReadyProducts.size()) return;
    const engine::ObjRef& cola = allReadyProducts[static_cast<std::size_t>(level - 1)];
    if (!cola) return;
    readyProduct = cola;
    if (const engine::Material* full = MaterialOf(*cola)) coffeeMaterials[1] = *full;
}

void TheDrinkController::Start() { StartFilling(); }

void TheDrinkController::StartFilling() {
    if (engine::Material* m = MaterialOf(gameObject())) *m = coffeeMaterials[0];
    coffeeReady = false;
    // A fill still under way must stop first, or two routines would both advance _cokeTiming and
    // the glass would fill too fast.
    StopRoutine(filling_);
    filling_ = StartRoutine(CoffeeMaker());
}

engine::Routine TheDrinkController::CoffeeMaker() {
    engine::World& w = world();
    _cokeTiming = 0;
    // The full look and coffeeReady wait until progress reaches 1, so the machine passes over a
    // glass that is still filling.
    while (_cokeTiming < 1) {
        _cokeTiming = AdvanceProgress(_cokeTiming, w.time.deltaTime, coffeeTimer);
        co_await engine::NextFrame();
    }
    if (engine::Material* m = MaterialOf(gameObject())) *m = coffeeMaterials[1];
    coffeeReady = true;
    if (GameSoundController* s = SoundOf(gameSoundController)) s->ProductReadySound();
}

void TheDrinkController::Update() {
    if (isCustomer) AnimateProduct();
    CokeTimerBar();
}

void TheDrinkController::CokeTimerBar() { ShowDrinkBar(cokeProcessBar, _cokeTiming); }

void TheDrinkController::endFlight() {
    isCustomer = false;
    tempFlag = false;
}

void TheDrinkController::AnimateProduct() {
    engine::World& w = world();
    const Flight flight = FlyToReceiver(w, coke.get(), curCustomer.get(), kDrinkFlightSpeed);
    // A lost flight only frees the glass for another serve: no coins, no order and no sound.
    if (flight == Flight::Lost) endFlight();
    if (flight != Flight::Arrived) return;
    // Clears just the flags; coke and curCustomer stay set for the scoring, the order and Destroy
    // below.
    endFlight();
    GoalScore();
    const auto* product = coke->GetComponent<TheProductController>();
    if (auto* c = curCustomer->GetComponent<TheCustomerController>(); c && product) c->CorrectOrder(product->productID);
    if (GameSoundController* s = SoundOf(gameSoundController)) s->ProductDeliverySound();
    w.Destroy(coke.get());
}

void TheDrinkController::GoalScore() {
    engine::World& w = world();
    // The coins are looked up on arrival by the template's name, not at the serve; without a
    // template the cola scores 0.
    _coinValue = readyProduct ? pref::Read(w.prefs, pref::ProductCoin(readyProduct->name)) : 0;
    if (TheBoostActivator::isRockLightActive) coinPercent = static_cast<float>(_coinValue) / 100.0f * kDrinkTipPercent;
    ScoreDish(w, _coinValue, kDrinkTipPercent, curCustomer.get());
}

void TheDrinkController::Report(nlohmann::json& out) const {
    // A full glass holds its cola; an empty one nothing.
    const auto* product = readyProduct ? readyProduct->GetComponent<TheProductController>() : nullptr;
    out["productID"] = coffeeReady && product ? product->productID : 0;
    out["coffeeReady"] = coffeeReady;
    out["isCustomer"] = isCustomer;
    out["_cokeTiming"] = _cokeTiming;
    out["_coinValue"] = _coinValue;
}

}  // namespace game
