// The pizza oven's side of the cooking station: baking and burning a pizza the pan put in,
// the oven's status look, and serving a baked pizza to the customer who gets it.
#include <string>

#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "game/common/PrefKeys.h"
#include "game/progression/TheLevelManager.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/CookTiming.h"
#include "game/kitchen/Delivery.h"
#include "game/kitchen/TheProductController.h"
#include "game/kitchen/TheStoveController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

namespace {

constexpr float kCustomerSpeed = 30;  // units a second
constexpr float kTipPercent = 15;     // with the lights boost
constexpr int kBurntSortingOrder = 6;  // a burnt pizza on its way to the trash is drawn above the kitchen

GameSoundController* soundOf(const TheStoveController& oven) {
    return oven.gameSoundController ? oven.gameSoundController->GetComponent<GameSoundController>() : nullptr;
}

}  // namespace

void TheStoveController::OvenStatusCondition(std::string_view status) {
    int k = -1;
    if (status == "Empty") k = 0;
    else if (status == "Cooking") k = 1;
    else if (status == "Burn") k = 2;
    if (k < 0) {
        Log("Error in Oven Status Condition Sprites");
        return;
    }
    int level = world().prefs.GetInt(pref::ItemLevel(pref::k09_Oven).name, 0);
    if (level == 0) level = 1;
    if (level < 1 || level > 3) return;  // an oven level the looks do not cover keeps its look
    const std::size_t index = static_cast<std::size_t>(3 * (level - 1) + k);
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite || index >= OvenStatusSprites.size()) {
        Log(gameObject().name + ": no oven look " + std::to_string(index) + " for \"" + std::string(status) + "\"");
        return;
    }
    sprite->sprite = OvenStatusSprites[index];
}

engine::Routine TheStoveController::BakeRawPizza(engine::CompRef<TheProductController> pizza,
                                                 engine::CompRef<TheStoveController> oven) {
    if (!pizza || !oven) co_return;
    engine::World& w = pizza->world();
    // Taken out or thrown away this frame: the oven is no longer this pizza's.
    const auto gone = [&] { return !pizza || !oven || pizza->gameObject().isDestroying(); };

    pizza->currentStove = oven->gameObjectRef();
    oven->isProcessing = true;
    oven->isProcessed = oven->isOverburned = false;
    const float bakeTime = pref::Read(w.prefs, pref::kOvenTime);
    const float burnTime = oven->grillBurnTimer;
    pizza->_processingTiming = 0;
    while (pizza->_processingTiming < 1) {
        pizza->_processingTiming = AdvanceProgress(pizza->_processingTiming, w.time.deltaTime, bakeTime);
        co_await engine::NextFrame();
        if (gone()) co_return;
    }

    oven->isProcessing = false;
    oven->isProcessed = true;
    oven->isOverburned = false;
    if (GameSoundController* sound = soundOf(*oven)) sound->ProductReadySound();
    oven->OvenStatusCondition("Cooking");
    pizza->_burningTiming = 0;
    // It burns while it stays in the oven, and on its way to a customer as well: the oven
    // stays occupied until the pizza arrives.
    while (pizza->_burningTiming < 1) {
        if (!oven->isStoveFull) co_return;
        pizza->_burningTiming = AdvanceProgress(pizza->_burningTiming, w.time.deltaTime, burnTime);
        co_await engine::NextFrame();
        if (gone()) co_return;
    }

    oven->isProcessing = false;
    oven->isProcessed = oven->isOverburned = true;
    if (GameSoundController* sound = soundOf(*oven)) sound->BurningSound();
    oven->OvenStatusCondition("Burn");
    engine::GameObject& pizzaObj = pizza->gameObject();
    if (engine::GameObject* smokeTemplate = pizza->burnedSmoke ? &pizza->burnedSmoke->gameObject() : nullptr) {
        engine::GameObject& smoke = w.Instantiate(*smokeTemplate, pizzaObj.transform.position(), {-90, 0, 0});
        smoke.transform.SetParent(&pizzaObj, true);
        pizza->burnedSmoke = smoke.GetComponentRef<engine::ParticleSystem>();
        if (pizza->burnedSmoke) pizza->burnedSmoke->Play();
    }
    auto* sprite = pizzaObj.GetComponent<engine::SpriteRenderer>();
    if (sprite && pizza->donutProductStages.size() > 1) sprite->sprite = pizza->donutProductStages[1];
    else pizza->Log(pizzaObj.name + ": no burnt look");
    if (TheLevelManager::_subGoals_ID == kSubGoalNothingBurnt)
        if (auto* ui = oven->systemController ? oven->systemController->GetComponent<TheMainUISystem>() : nullptr)
            ui->FireLose();
}

void TheStoveController::CustomerPizzaDelivery() {
    if (isCustomer || isBin) return;  // one pizza at a time leaves the oven
    engine::World& w = world();
    const engine::GameObject* pizza = transform().GetChild(0);
    const auto* product = pizza ? pizza->GetComponent<TheProductController>() : nullptr;
    if (!product) {
        Log(gameObject().name + ": no pizza to serve");
        return;
    }
    if (!w.FindWithTag("Customer")) {
        Log("Nocustomer");
        return;
    }
    const engine::ObjRef receiver = BookReceiver(w, product->productID);
    if (!receiver) return;  // nobody can take it now: it stays and goes on burning

    correctCustomer = receiver;
    isCustomer = true;
    if (GameSoundController* sound = soundOf(*this)) sound->ProductDeliverySound();
    OvenStatusCondition("Empty");
}

void TheStoveController::AnimatePlateDelivery() {
    engine::World& w = world();
    engine::GameObject* pizza = transform().GetChild(0);
    if (pizza && (pizza->isDestroying() || !pizza->GetComponent<TheProductController>())) pizza = nullptr;
    engine::GameObject* receiver = correctCustomer.get();
    if (!pizza || !receiver) {
        // The customer went while the pizza flew: the pizza goes, the oven is free, nothing
        // is scored.
        isCustomer = false;
        correctCustomer = {};
        DestroyStove();
        return;
    }
    if (!FlightStep(w, *pizza, *receiver, kCustomerSpeed, true, -0.1f)) return;
    isCustomer = false;
    const auto* product = pizza->GetComponent<TheProductController>();
    if (auto* c = receiver->GetComponent<TheCustomerController>(); c && product) c->CorrectOrder(product->productID);
    GoalScore();
    // A pizza that burnt on its way leaves its burnt look on the oven it has left.
    if (isOverburned) OvenStatusCondition("Empty");
    DestroyStove();
}

void TheStoveController::GoalScore() {
    coinPercent = static_cast<float>(productValue) / 100.0f * kTipPercent;
    ScoreDish(world(), productValue, kTipPercent, correctCustomer.get());
}

void TheStoveController::EmptyBurntOven() {
    OvenStatusCondition("Empty");
    if (engine::GameObject* pizza = transform().GetChild(0))
        if (auto* sprite = pizza->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = kBurntSortingOrder;
}

}  // namespace game
