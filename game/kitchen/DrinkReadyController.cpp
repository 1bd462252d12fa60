/*
 * Serves the drink waiting in a slot when the slot is tapped. The tap books a customer and starts
 * a flight, and each later frame moves the drink until it arrives or its customer is gone. While
 * isCustomer is set the slot is busy and ignores taps. Either ending clears the ID and value,
 * which leaves the slot empty for the next drink.
 */
#include "game/kitchen/DrinkReadyController.h"

#include <nlohmann/json.hpp>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/progression/TheBoostActivator.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/Delivery.h"
#include "game/kitchen/DrinkStation.h"
#include "game/kitchen/KitchenTap.h"

namespace game {

void DrinkReadyController::References(engine::RefVisitor& v) {
    v(gameController);
    v(systemController);
    v(correctCustomer);
    v(coke);
    v(curCustomer);
}

void DrinkReadyController::Awake() {
    gameController = TaggedRef(world(), "GameController");
    systemController = TaggedRef(world(), "SystemController");
}

// Taps come first, so a drink that is served in this frame also makes its first flight step in it.
void DrinkReadyController::Update() {
    managePlayerTouch();
    if (isCustomer) AnimateProduct();
}

void DrinkReadyController::managePlayerTouch() {
    if (!KitchenTapped(gameObject(), "ReadyDrink")) return;
    // Needs a drink ID, exactly one child, which is the drink itself, and no flight under way; a
    // second tap during a flight would otherwise book another customer.
    if (productID > 0 && transform().childCount() == 1 && !isCustomer) DeliverSoftDrink();
}

void DrinkReadyController::DeliverSoftDrink() {
    engine::World& w = world();
    if (w.FindGameObjectsWithTag("Customer").empty()) {
        Log("Nocustomer");
        return;
    }
    const engine::ObjRef receiver = BookReceiver(w, productID);
    if (!receiver) return;
    correctCustomer = receiver;
    if (auto* look = gameObject().GetComponent<engine::SpriteRenderer>()) look->SetEnabled(false);
    isCustomer = true;
    // The flight takes its drink and receiver now.
    coke = transform().children().front();
    curCustomer = receiver;
    tempFlag = true;
}

// The slot is empty again: the dispenser may pour once the drink's copy is gone.
void DrinkReadyController::free() {
    isCustomer = false;
    tempFlag = false;
    productID = 0;
    productValue = 0;
}

void DrinkReadyController::AnimateProduct() {
    engine::World& w = world();
    const Flight flight = FlyToReceiver(w, coke.get(), curCustomer.get(), kDrinkFlightSpeed);
    // The drink has already been destroyed by the flight step, so only the slot's state is left to
    // reset.
    if (flight == Flight::Lost) free();
    if (flight != Flight::Arrived) return;
    isCustomer = false;
    tempFlag = false;
    // The order matters: the customer needs productID before it is cleared, and GoalScore needs
    // productValue and the receiver before the value goes back to 0.
    if (auto* c = curCustomer->GetComponent<TheCustomerController>()) c->CorrectOrder(productID);
    productID = 0;
    GoalScore();
    w.Destroy(coke.get());
    productValue = 0;
}

void DrinkReadyController::GoalScore() {
    Log("a");
    // Keeps the unrounded tip, such as 7.5 for a value of 50, while ScoreDish credits whole coins.
    // Without the boost the last figure stays.
    if (TheBoostActivator::isRockLightActive) coinPercent = static_cast<float>(productValue) / 100.0f * kDrinkTipPercent;
    ScoreDish(world(), productValue, kDrinkTipPercent, curCustomer.get());
}

void DrinkReadyController::Report(nlohmann::json& out) const {
    out["productID"] = productID;
    out["productValue"] = productValue;
    out["isCustomer"] = isCustomer;
}

}  // namespace game
