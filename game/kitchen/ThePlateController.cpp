/*
 * Serves and throws away the dishes of a plate, for the tags "Plate" and "H_Plate" alike. A tap
 * starts a flight to a customer or to the trash, and Update then moves it one step per frame until
 * it arrives. Each flight has its own slot, and dish() skips both slots, so a new dish can be
 * built while an old one is still flying. For this the dish's number and coins are copied at the
 * start of a delivery, and the plate's own flags and coins are reset at once. Pay is worked out
 * only on arrival.
 */
#include "game/kitchen/ThePlateController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/Restaurants.h"
#include "game/progression/TheLevelManager.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/Delivery.h"
#include "game/kitchen/KitchenTap.h"
#include "game/kitchen/TaggedRef.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TapGates.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

namespace {

constexpr float kCustomerSpeed = 30;  // units a second
constexpr float kTrashSpeed = 23;
constexpr float kTipPercent = 20;     // with the lights boost

}  // namespace

// Visits each handle the plate holds, including the receiver and the two dishes in flight.
void ThePlateController::References(engine::RefVisitor& v) {
    v(binAnimation);
    v(gameController);
    v(systemController);
    v(gameSoundController);
    v(correctCustomer);
    v(servedDish_);
    v(trashedDish_);
}

// Lookup goes by these strings, so they have to stay as callers spell them even if a method is
// renamed.
bool ThePlateController::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<ThePlateController> kMethods[] = {
        {"ProductValue", &ThePlateController::ProductValue},
        {"PlateClickedAnimate", &ThePlateController::PlateClickedAnimate},
        {"BinPlate", &ThePlateController::BinPlate},
        {"CustomerPlateDelivery", &ThePlateController::CustomerPlateDelivery},
        {"DestroyPlate", &ThePlateController::DestroyPlate},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void ThePlateController::Awake() {
    isCustomer = false;
    const engine::World& w = world();
    FindControllers(w, gameController, systemController, gameSoundController);
}

// Delivery and trash flights are tested separately, since one dish may be on its way to a customer
// while another flies to the trash.
void ThePlateController::Update() {
    PlayerPlateTouch();
    if (isCustomer) AnimatePlateDelivery();
    if (isBin) AnimateBinProduct();
}

// Flying dishes are not taken off the plate here, so the slots tell them apart from the dish being
// built. Without these tests a tap could serve or throw the same dish twice.
engine::GameObject* ThePlateController::dish() const {
    for (const engine::ObjRef& child : transform().children())
        if (child && !(child == servedDish_) && !(child == trashedDish_) && !child->isDestroying()) return child.get();
    return nullptr;
}

void ThePlateController::PlayerPlateTouch() {
    const engine::World& w = world();
    const std::string_view kind = gameObject().tag;
    // The plate's own tag is the kind looked for, which lets one handler serve both sorts of
    // plate. DisableTrash blocks both taps of a pair, but not singleTap.
    const auto mine = [&] { return !DisableTrash && IsKitchenHit(KitchenHit(w, tap_.x, tap_.y), gameObject(), kind); };
    tap_.Step(
        w, delay, doubleTabTime, one_click,
        [&] {
            if (mine() && dish()) (kind == "Plate" ? plateClicked : hotdogPlateClicked) = true;
        },
        [&] {
            // The second tap of a quick pair: both on this plate throw its dish away.
            if (mine() && kind == "Plate" && plateClicked) {
                // Reset before the dish is looked up, so a pair on a plate that has just been
                // emptied leaves no flag behind.
                plateClicked = false;
                if (dish()) BinPlate();
            } else if (mine() && kind == "H_Plate" && hotdogPlateClicked) {
                hotdogPlateClicked = false;
                if (dish()) BinPlate();
            }
        },
        [&] { singleTap(); });
}

// Serves a finished dish, or pulses the plate when it stays. A kebab goes out in any restaurant,
// while a filled bun flag is enough only in the donut one.
void ThePlateController::singleTap() {
    engine::World& w = world();
    const std::string_view kind = gameObject().tag;
    const engine::GameObject* hit = KitchenHit(w, tap_.x, tap_.y);
    if (IsKitchenHit(hit, gameObject(), kind) && (kind == "Plate" || kind == "H_Plate")) {
        (kind == "Plate" ? plateClicked : hotdogPlateClicked) = false;
        if (dish() && isKekabFull) CustomerPlateDelivery();
        if (kind == "Plate" && dish() && isBunFull && ActiveRestaurant(w) == Restaurant::Donut) CustomerPlateDelivery();
        // Asked again on purpose: a successful delivery has put the dish in servedDish_, so dish()
        // no longer returns it and nothing pulses. If no customer wanted it, the dish is still
        // here and the plate pulses.
        if (dish()) PlateClickedAnimate();
    }
}

// While a dish flies to a customer the plate does not pulse, even if a new dish is on it.
void ThePlateController::PlateClickedAnimate() {
    if (isCustomer) return;
    if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr)
        StartRoutine(gc->animateIngredient(gameObjectRef()));
}

void ThePlateController::BinPlate() {
    engine::World& w = world();
    if (TapRefused(w, TapGate::PlateTrash)) return;
    engine::GameObject* thrown = dish();
    // One dish flies to the trash at a time; the next waits for it.
    if (!thrown || isBin) return;
    isBin = true;
    // From here dish() no longer returns this dish, so the plate counts as empty although the dish
    // is still to fly.
    trashedDish_ = thrown->ref();
    // The thrown dish's coins go with it; a dish started meanwhile keeps its own.
    productValue = 0;
    if (binAnimation) binAnimation->Play();
    if (auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr)
        sound->TrashBinSound();
    if (TheLevelManager::_subGoals_ID == kSubGoalNothingTrashed)
        if (auto* ui = systemController ? systemController->GetComponent<TheMainUISystem>() : nullptr) ui->TrashLose();
    // Cleared at the throw and not on arrival; otherwise the flags of a dish started during the
    // flight would be lost.
    isBunFull = isKekabFull = isTopping_A_Full = isTopping_B_Full = false;
}

// Unlike the delivery, arrival here scores nothing: the dish is destroyed and the slot is freed
// for the next throw.
void ThePlateController::AnimateBinProduct() {
    engine::GameObject* thrown = trashedDish_.get();
    if (!thrown || !binAnimation) {
        // Nothing left to fly, or nowhere to fly to: the dish goes at once.
        if (thrown) world().Destroy(thrown);
        isBin = false;
        trashedDish_ = {};
        return;
    }
    if (FlightStep(world(), *thrown, binAnimation->gameObject(), kTrashSpeed, true, -0.1f)) {
        isBin = false;
        world().Destroy(thrown);
        trashedDish_ = {};
    }
}

// Sends the dish to a customer who wants it. Every early return leaves the dish, its coins and its
// flags as they were, so the player can tap again.
void ThePlateController::CustomerPlateDelivery() {
    engine::World& w = world();
    if (TapRefused(w, TapGate::PlateServe)) return;
    // One dish flies to a customer at a time.
    if (isCustomer) return;
    engine::GameObject* served = dish();
    const auto* product = served ? served->GetComponent<TheProductController>() : nullptr;
    if (!product) return;
    const int id = product->productID;
    // Booked only after the other tests have passed, so no customer is booked for a dish that
    // cannot leave.
    const engine::ObjRef receiver = BookReceiver(w, id);
    if (!receiver) return;

    correctCustomer = receiver;
    isCustomer = true;
    servedDish_ = served->ref();
    // Number and coins are kept apart from the plate: if a dish worth 50 leaves and a new one
    // reaches 20 meanwhile, the customer still pays for 50.
    servedID_ = id;
    servedValue_ = productValue;
    productValue = 0;
    if (auto* sound = gameSoundController ? gameSoundController->GetComponent<GameSoundController>() : nullptr)
        sound->ProductDeliverySound();
    isBunFull = isKekabFull = isTopping_A_Full = isTopping_B_Full = false;
    // Double taps throw nothing while this is set; single taps still serve.
    DisableTrash = true;
    if (auto* gc = gameController ? gameController->GetComponent<TheGameController>() : nullptr) {
        // May be empty when no restaurant is active; then neither comparison holds and no tutorial
        // step starts.
        const std::optional<Restaurant> restaurant = ActiveRestaurant(w);
        if (restaurant == Restaurant::Burger) StartRoutine(gc->GameTutorial05());
        else if (restaurant == Restaurant::Donut) StartRoutine(gc->DonutGameTutorial04());
    }
}

void ThePlateController::AnimatePlateDelivery() {
    engine::World& w = world();
    engine::GameObject* served = servedDish_.get();
    engine::GameObject* receiver = correctCustomer.get();
    const Flight flight = FlyToReceiver(w, served, receiver, kCustomerSpeed, true, -0.1f);
    // A lost flight frees the plate for the next delivery without a completed order or any coins.
    if (flight == Flight::Lost) {
        isCustomer = false;
        servedDish_ = {};
        servedValue_ = 0;
    }
    if (flight != Flight::Arrived) return;
    isCustomer = false;
    if (auto* c = receiver->GetComponent<TheCustomerController>()) c->CorrectOrder(servedID_);
    // Must run before DestroyPlate, which sets servedValue_ to 0 and would leave nothing to score.
    GoalScore();
    DestroyPlate();
}

void ThePlateController::GoalScore() {
    // The cast keeps the division from dropping the fraction: 35 coins give 0.35 × 20 = 7, where
    // whole numbers would give 0. ScoreDish gets the plain coins and the percentage, not this
    // result.
    coinPercent = static_cast<float>(servedValue_) / 100.0f * kTipPercent;
    ScoreDish(world(), servedValue_, kTipPercent, correctCustomer.get());
}

// Removes only the delivered dish. The plate itself, and a dish started since, are left alone.
void ThePlateController::DestroyPlate() {
    if (engine::GameObject* served = servedDish_.get()) world().Destroy(served);
    servedDish_ = {};
    servedValue_ = 0;
}

// Covers the dish being built; the number and coins of one in flight are not reported, only the
// flags isCustomer and isBin show it.
void ThePlateController::Report(nlohmann::json& out) const {
    const engine::GameObject* d = dish();
    const auto* p = d ? d->GetComponent<TheProductController>() : nullptr;
    out["heldProductID"] = p ? p->productID : 0;
    out["productValue"] = productValue;
    out["flags"] = {{"isBunFull", isBunFull},       {"isKekabFull", isKekabFull},
                    {"isTopping_A_Full", isTopping_A_Full}, {"isTopping_B_Full", isTopping_B_Full},
                    {"isCustomer", isCustomer},     {"isBin", isBin},
                    {"DisableTrash", DisableTrash}};
}

}  // namespace game
