/*
 * Turns a tap on the cola machine into a served cola. Control runs from managePlayerTouch through
 * GlassStatus, which picks a glass, to DeliverCoffee, which books a customer, creates the cola and
 * hands it to that glass. From then on the glass's TheDrinkController runs both the flight and the
 * refill, and the machine keeps only references to its last serve.
 */
#include "game/kitchen/TheGlassController.h"

#include <nlohmann/json.hpp>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "game/common/PrefKeys.h"
#include "game/common/ProductTable.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/Delivery.h"
#include "game/kitchen/DrinkStation.h"
#include "game/kitchen/KitchenTap.h"
#include "game/kitchen/TheDrinkController.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/TapGates.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

// Folds an empty handle and an object without the component into one null for the callers to test.
TheDrinkController* glassOf(const engine::ObjRef& r) { return r ? r->GetComponent<TheDrinkController>() : nullptr; }
}  // namespace

void TheGlassController::References(engine::RefVisitor& v) {
    v(allGlasses);
    v(currentGlass);
    v(gameController);
    v(prod);
    v(correctCustomer);
}

void TheGlassController::Awake() {
    engine::World& w = world();
    gameController = TaggedRef(w, "GameController");
    allGlasses.clear();
    for (engine::GameObject* g : w.FindGameObjectsWithTag("Glass")) allGlasses.push_back(g->ref());
    UpgradeCheck();
}

void TheGlassController::UpgradeCheck() {
    const int level = pref::Read(world().prefs, pref::ItemLevel(pref::k10_ColaMachine), 1);
    // Level 3 uses machineUpgrades[2]; a level outside 1 to 3, or one without an entry, keeps the
    // material already on the machine.
    if (level < 1 || level > 3 || static_cast<std::size_t>(level) > machineUpgrades.size()) return;
    if (engine::Material* m = MaterialOf(gameObject())) *m = machineUpgrades[static_cast<std::size_t>(level - 1)];
}

void TheGlassController::Update() { managePlayerTouch(); }

void TheGlassController::managePlayerTouch() {
    engine::World& w = world();
    const engine::GameObject* hit = KitchenHitThisFrame(w);
    // KitchenTapped accepts a single tag, while this machine answers to either of two, so the hit
    // is tested here; the name must still match.
    if (!hit || (hit->tag != "Coffee" && hit->tag != "Juice") || hit->name != gameObject().name) return;
    if (TapRefused(w, TapGate::ColaMachine)) return;
    GlassStatus();
}

void TheGlassController::GlassStatus() {
    // A glass whose cola still flies is passed over: its flight holds that cola and receiver.
    for (const engine::ObjRef& g : allGlasses) {
        const TheDrinkController* glass = glassOf(g);
        // With the first glass filling, the second full but its last cola still flying, and the
        // third full, the third is chosen.
        if (!glass || !glass->coffeeReady || glass->isCustomer) continue;
        currentGlass = g;
        DeliverCoffee();
        // One tap tries one glass, even when DeliverCoffee then finds no customer for it.
        return;
    }
}

void TheGlassController::DeliverCoffee() {
    engine::World& w = world();
    TheDrinkController* glass = glassOf(currentGlass);
    if (!glass) return;
    // Checked before the booking, so no customer is booked for a cola that cannot be created.
    if (!glass->readyProduct) {
        Log("Glass " + currentGlass->name + " has no cola template; nothing served");
        return;
    }
    const engine::ObjRef receiver = BookReceiver(w, kCokeID);
    // Leaving before the cola is created and the refill starts keeps the glass full for a later
    // tap.
    if (!receiver) return;
    correctCustomer = receiver;

    engine::GameObject& cola =
        w.Instantiate(*glass->readyProduct, transform().position() + engine::Vec3{0, 0, -1}, {90, 180, 0});
    cola.transform.SetParent(currentGlass.get());
    // With its collider off, the cola does not catch the tap ray in place of the objects behind
    // it.
    if (auto* box = cola.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    prod = cola.ref();
    glass->StartFilling();
    // The flight takes its cola and receiver now, so a later serve cannot swap them.
    glass->isCustomer = true;
    glass->coke = prod;
    glass->curCustomer = receiver;
    glass->tempFlag = true;

    const auto* c = receiver->GetComponent<TheCustomerController>();
    if (c && c->isCustomerGetProduct)
        if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr)
            StartRoutine(gc->GameTutorial06());
}

void TheGlassController::Report(nlohmann::json& out) const {
    // The machine holds only the cola of its last serve, while it flies.
    const auto* cola = prod ? prod->GetComponent<TheProductController>() : nullptr;
    // Once the glass destroys the delivered cola, prod reads null and the ID falls back to 0.
    out["productID"] = cola ? cola->productID : 0;
    out["glasses"] = allGlasses.size();
    out["currentGlass"] = currentGlass ? currentGlass->name : "";
}

}  // namespace game
