/*
 * Chooses the customer who gets a served dish, moves the dish to them and credits its coins.
 * Booking gathers candidates in the game controller's requiredCustomer list, has the controller
 * pick one into lowest, and empties the shared list again afterwards. The flight is advanced once
 * a frame and reports whether the dish is still flying, has arrived or has lost its target.
 * Scoring comes last and adds a tip while the lights boost is on.
 */
#include "game/kitchen/Delivery.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "game/progression/TheBoostActivator.h"
#include "game/customers/TheCustomerController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

engine::ObjRef BookReceiver(engine::World& w, int productId) {
    engine::GameObject* gcObj = w.FindWithTag("GameController");
    auto* gc = gcObj ? gcObj->GetComponent<TheGameController>() : nullptr;
    if (!gc) return {};
    const std::vector<engine::GameObject*> found = w.FindGameObjectsWithTag("Customer");
    if (found.empty()) return {};

    // Stays false when every customer is off their seat or already served, and then nobody is
    // chosen even if the list has entries.
    bool anyOpen = false;
    for (engine::GameObject* o : found) {
        auto* c = o->GetComponent<TheCustomerController>();
        if (!c) continue;
        if (c->CheckOrder(productId)) gc->requiredCustomer.push_back(o->ref());
        anyOpen = anyOpen || (c->isOnSeat && !c->isCustomerGetProduct);
    }
    engine::ObjRef receiver;
    if (!gc->requiredCustomer.empty() && anyOpen) {
        gc->customerBasedOnWaitingTime();
        const engine::ObjRef chosen = gc->lowest;
        // The pick counts only if it is among the customers gathered for this product. Its seat
        // and served flags are tested as well, because the list was filled by CheckOrder alone.
        const bool listed =
            std::find(gc->requiredCustomer.begin(), gc->requiredCustomer.end(), chosen) != gc->requiredCustomer.end();
        auto* c = chosen ? chosen->GetComponent<TheCustomerController>() : nullptr;
        if (listed && c && c->isOnSeat && !c->isCustomerGetProduct) {
            receiver = chosen;
            gc->requiredCustomer.clear();
            if (c->GetOneProduct(productId)) {
                // The new tag takes this customer out of the next search for "Customer" objects,
                // so no further dish is booked on them.
                chosen->tag = "Peoples";
                c->isCustomerGetProduct = true;
            }
        }
    }
    gc->requiredCustomer.clear();
    return receiver;
}

bool FlightStep(engine::World& w, engine::GameObject& item, const engine::GameObject& target, float speed, bool setZ,
                float z) {
    const engine::Vec3 from = item.transform.position();
    const engine::Vec3 to = target.transform.position();
    // Both z values are zeroed so that the step length is measured in x and y alone; a difference
    // in depth would otherwise use up part of the step.
    const engine::Vec3 next2 = engine::MoveTowards({from.x, from.y, 0}, {to.x, to.y, 0}, speed * w.time.deltaTime);
    item.transform.SetPosition({next2.x, next2.y, setZ ? z : from.z});
    return next2.x == to.x && next2.y == to.y;
}

Flight FlyToReceiver(engine::World& w, engine::GameObject* item, const engine::GameObject* receiver, float speed,
                     bool setZ, float z) {
    if (!item || !receiver) {
        if (item) w.Destroy(item);
        return Flight::Lost;
    }
    return FlightStep(w, *item, *receiver, speed, setZ, z) ? Flight::Arrived : Flight::Flying;
}

int TipFor(int value, float percent) {
    if (!TheBoostActivator::isRockLightActive) return 0;
    // A value of 50 at 15 percent gives 7.5 and so a tip of 7, while a value of 6 gives 0.9, which
    // is below one coin and becomes 0.
    const float coinPercent = static_cast<float>(value) / 100.0f * percent;
    return coinPercent >= 1 ? static_cast<int>(coinPercent) : 0;
}

void ScoreDish(engine::World& w, int value, float tipPercent, engine::GameObject* receiver) {
    const int tip = TipFor(value, tipPercent);
    // The tip display is the receiver's third child and the label is the display's first. If one
    // is absent, just that part of the show is skipped and the coins are still credited below.
    if (tip > 0 && receiver)
        if (engine::GameObject* display = receiver->transform.GetChild(2)) {
            if (engine::GameObject* label = display->transform.GetChild(0))
                if (auto* text = label->GetComponent<engine::TextMesh>()) text->text = "+" + std::to_string(tip);
            if (auto* anim = display->GetComponent<engine::Animator>()) anim->Play("CoinTip");
        }
    engine::GameObject* sys = w.FindWithTag("SystemController");
    if (auto* ui = sys ? sys->GetComponent<TheMainUISystem>() : nullptr) ui->CreditDish(value, tip);
}

}  // namespace game
