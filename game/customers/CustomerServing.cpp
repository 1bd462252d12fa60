/*
 * Settles served dishes against a customer's order, then pops and flies the reward once the order
 * is complete. Orders are stored as catalogue slots while callers pass product IDs, so slotFor
 * translates between the two. GetOneProduct looks for the bubble icon that CorrectOrder destroys,
 * so for one dish it belongs before CorrectOrder.
 */
#include <algorithm>

#include "engine/core/World.h"
#include "game/common/ProductTable.h"
#include "game/progression/TheLevelManager.h"
#include "game/customers/DishIconController.h"
#include "game/customers/TheCustomerController.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

namespace {

int productIdOf(const engine::ObjRef& templ) {
    if (!templ) return -1;
    const auto* p = templ->GetComponent<TheProductController>();
    return p ? p->productID : -1;
}

}  // namespace

// The catalogue slot that holds this product: soft drinks (IDs above 53) sit in slots 33 to
// 35, everything else in the open range. -1 when none does.
static int slotFor(const TheCustomerController& c, int id) {
    const int first = id > kLastPizzaID ? 33 : 0;
    const int last = id > kLastPizzaID ? 35 : TheCustomerController::unlockedProductLength - 1;
    for (int s = first; s <= last && s < static_cast<int>(c.availableProducts.size()); ++s)
        if (productIdOf(c.availableProducts[static_cast<std::size_t>(s)]) == id) return s;
    return -1;
}

// The first order icon in the bubble showing this product, when the catalogue has a slot for it.
static engine::GameObject* iconFor(const TheCustomerController& c, int id) {
    if (!c.customerFrame || slotFor(c, id) < 0) return nullptr;
    for (const auto& r : c.customerFrame->transform.children()) {
        engine::GameObject* icon = r.get();
        if (!icon || icon->tag != "Product") continue;
        if (const auto* p = icon->GetComponent<TheProductController>(); p && p->productID == id) return icon;
    }
    return nullptr;
}

bool TheCustomerController::CheckOrder(int id) {
    for (int e : customerOrders) {
        if (e < 0 || e >= static_cast<int>(availableProducts.size())) continue;
        if (productIdOf(availableProducts[static_cast<std::size_t>(e)]) == id) return boolFlag = true;
    }
    return boolFlag = false;
}

// Erases just the first matching slot, so a customer who wants the same dish twice still waits for
// the other: {4, 0, 4} becomes {0, 4}. True means no dish is left to serve.
bool TheCustomerController::GetOneProduct(int id) {
    totalOrders -= 1;
    if (iconFor(*this, id)) {
        const int slot = slotFor(*this, id);
        const auto it = std::find(customerOrders.begin(), customerOrders.end(), slot);
        if (it != customerOrders.end()) customerOrders.erase(it);
    }
    return totalOrders <= 0;
}

void TheCustomerController::CorrectOrder(int id) {
    engine::World& w = world();
    // An order of three plays HappyTwo, then HappyOne, and its last dish goes on to Leave, which
    // triggers HappyThree. Clearing both flags lets waitingBar trigger Sad or Angry again.
    if (tempTotalOrders == 3 || tempTotalOrders == 2) {
        if (characterAnimation) characterAnimation->SetTrigger(tempTotalOrders == 3 ? "HappyTwo" : "HappyOne");
        sadBool = angryBool = false;
    }
    tempTotalOrders -= 1;
    const engine::Vec3 here = transform().position();
    const int goal = TheLevelManager::_mainGoals_ID;
    if (goal == kGoalDishes && dishImg) w.Instantiate(*dishImg, here);

    if (tempTotalOrders > 0) {
        if (engine::GameObject* icon = iconFor(*this, id)) w.Destroy(icon);
        return;
    }
    auto* ui = systemController ? systemController->GetComponent<TheMainUISystem>() : nullptr;
    if (goal == kGoalLikes && ui) {
        ui->LikesCount(isLikeChanceAlive);
        ui->MainGoalUI();
    }
    // Must be set before the countdown runs out, or waitingBar would start an angry exit and could
    // report a lost customer.
    isLeaving = true;
    if (goal == kGoalLikes && likeImg) {
        engine::GameObject& like = w.Instantiate(*likeImg, here);
        // From here coinImg refers to the live icon instead of a template. isCorrect marks that
        // change for Update and OnDestroy.
        coinImg = like.ref();
        // Read before Leave("happy") starts, because Leave raises both flags itself.
        if (sadBool || angryBool) like.SetActive(false);
        isCorrect = true;
    } else if (goal == kGoalCoins && coinImg) {
        coinImg = w.Instantiate(*coinImg, here).ref();
        isCorrect = true;
    }
    StartRoutine(Leave("happy"));
}

void TheCustomerController::AnimateCoin() {
    engine::World& w = world();
    // Runs on each Update while isCorrect holds. tempcheck makes repeated pops end at once, and
    // check2 holds the flight back until the first pop is over.
    StartRoutine(zoomZoom(w, coinImg, tempcheck, check2));
    if (!check2) return;
    if (!coinImg || !coinScore) {  // nothing to fly, or nowhere to fly to
        isCorrect = false;
        if (coinImg) w.Destroy(coinImg.get());
        return;
    }
    if (FlyIcon(w, *coinImg, *coinScore)) {
        isCorrect = false;
        w.Destroy(coinImg.get());
    }
}

}  // namespace game
