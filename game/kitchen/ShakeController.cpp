/*
 * Serves a filled glass on a tap and flies its shake to the customer. The tap books a receiver,
 * moves the shake and its value out of the glass into the flight fields and sets isCustomer; from
 * then on Update advances the flight until it arrives or is lost. A glass runs one flight at a
 * time, but its filled state is cleared at the serve, so it can take a new shake meanwhile.
 */
#include "game/kitchen/ShakeController.h"

#include <nlohmann/json.hpp>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/progression/TheBoostActivator.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/Delivery.h"
#include "game/kitchen/DrinkStation.h"
#include "game/kitchen/KitchenTap.h"
#include "game/kitchen/TheProductController.h"

namespace game {

namespace {
// Gives 0 for a null object or one without a product component, so callers need no check of their
// own.
int idOf(const engine::GameObject* o) {
    const auto* p = o ? o->GetComponent<TheProductController>() : nullptr;
    return p ? p->productID : 0;
}
}  // namespace

void ShakeController::References(engine::RefVisitor& v) {
    v(gameController);
    v(systemController);
    v(coke);
    v(curCustomer);
    v(correctCustomer);
}

void ShakeController::Awake() {
    engine::World& w = world();
    gameController = TaggedRef(w, "GameController");
    systemController = TaggedRef(w, "SystemController");
}

engine::GameObject* ShakeController::shake() const { return transform().GetChild(0); }

void ShakeController::Update() {
    managePlayerTouch();
    if (isCustomer) AnimateProduct();
}

void ShakeController::managePlayerTouch() {
    if (!KitchenTapped(gameObject(), "Juice")) return;
    // A second serve during a flight would overwrite coke and curCustomer, so the tap does nothing
    // until isCustomer clears.
    if (isShakeFull && !isCustomer) DeliverShake();
}

void ShakeController::DeliverShake() {
    engine::GameObject* held = shake();
    if (!held) return;
    const engine::ObjRef receiver = BookReceiver(world(), idOf(held));
    // Nothing has changed up to here, so without a receiver the glass keeps its shake, toppings
    // and value.
    if (!receiver) return;
    correctCustomer = receiver;
    isShakeFull = isFruit = isWafer = false;
    isCustomer = true;
    if (auto* s = gameObject().GetComponent<engine::SpriteRenderer>()) s->SetEnabled(true);  // the empty glass
    // The served shake leaves the glass with its value, so a new shake can fill it.
    held->transform.SetParent(nullptr);
    coke = held->ref();
    curCustomer = receiver;
    tempFlag = true;
    flyingValue = productValue;
    productValue = 0;
}

void ShakeController::endFlight() {
    isCustomer = false;
    tempFlag = false;
    flyingValue = 0;
}

void ShakeController::AnimateProduct() {
    engine::World& w = world();
    const Flight flight = FlyToReceiver(w, coke.get(), curCustomer.get(), kDrinkFlightSpeed);
    if (flight == Flight::Lost) endFlight();
    if (flight != Flight::Arrived) return;
    isCustomer = false;
    tempFlag = false;
    // Scoring reads flyingValue and the order reads the shake's ID, so both come before Destroy
    // and the reset to 0.
    GoalScore();
    if (auto* c = curCustomer->GetComponent<TheCustomerController>()) c->CorrectOrder(idOf(coke.get()));
    w.Destroy(coke.get());
    flyingValue = 0;
}

void ShakeController::GoalScore() {
    // The cast keeps the fraction: 50 coins give 0.5 × kDrinkTipPercent, where integer division
    // would give 0.
    if (TheBoostActivator::isRockLightActive) coinPercent = static_cast<float>(flyingValue) / 100.0f * kDrinkTipPercent;
    ScoreDish(world(), flyingValue, kDrinkTipPercent, curCustomer.get());
}

void ShakeController::Report(nlohmann::json& out) const {
    out["productID"] = isShakeFull ? idOf(shake()) : 0;
    out["isShakeFull"] = isShakeFull;
    out["isFruit"] = isFruit;
    out["isWafer"] = isWafer;
    out["isCustomer"] = isCustomer;
    out["productValue"] = productValue;
    out["flyingValue"] = flyingValue;
}

}  // namespace game
