/*
 * Runs a customer's visit from entrance to exit. Awake builds the order through Init and starts
 * goToSeat; on arrival a flag makes Update start waitingBar, which drains the patience. Leave then
 * begins either from that countdown ("angry") or from CorrectOrder ("happy"), and both moods end
 * in walkOut, which frees the seat and destroys the object. The routines overlap, so they
 * coordinate through shared flags: isLeaving, leavingMood, walkingOut_ and the pair sadBool and
 * angryBool.
 */
#include "game/customers/TheCustomerController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "game/progression/TheBoostActivator.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"
#include "game/common/SceneSetters.h"
#include "game/progression/TheLevelManager.h"
#include "game/kitchen/TaggedRef.h"
#include "game/kitchen/TheProductController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

namespace {
constexpr engine::Color kStereoBlue{0.0f, 0.69803923f, 0.9647059f, 1.0f};
constexpr engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kGreen{0.32941177f, 0.8f, 0.06666667f, 1.0f};

void setBarColor(const engine::ObjRef& bar, const engine::Color& c) {
    if (!bar) return;
    if (auto* mesh = bar->GetComponent<engine::MeshRenderer>()) mesh->material.SetColor("_Color", c);
}

template <class T>
T* componentOf(const engine::ObjRef& r) {
    return r ? r->GetComponent<T>() : nullptr;
}

void removeFrom(std::vector<engine::ObjRef>& list, const engine::ObjRef& who) {
    list.erase(std::remove(list.begin(), list.end(), who), list.end());
}
}  // namespace

void TheCustomerController::References(engine::RefVisitor& v) {
    v(framePosition);
    v(waitingBarBG);
    v(waitingBarUI);
    v(customerFrame);
    v(likeThumb);
    v(availableProducts);
    v(coinImg);
    v(coinScore);
    v(dishImg);
    v(likeImg);
    v(gameController);
    v(systemController);
    v(gameSoundController);
    v(characterAnimation);
}

// Lets callers start these methods by text name. The strings are the contract: renaming a C++
// method must leave its string as it is.
bool TheCustomerController::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<TheCustomerController> kMethods[] = {
        {"FuncAnim", &TheCustomerController::FuncAnim},
        {"FullWatingBar", &TheCustomerController::FullWatingBar},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void TheCustomerController::Awake() {
    SetShown(customerFrame, false);
    SetShown(waitingBarBG, false);
    SetShown(waitingBarUI, false);
    customerOrders.clear();
    isOnSeat = isCustomerGetProduct = isLeaving = false;
    startingPosition = transform().position();

    engine::World& w = world();
    // Has to come before SetCustomerLayers, which does nothing without gameController, and before
    // the routines that use the sound and UI controllers.
    FindControllers(w, gameController, systemController, gameSoundController);
    characterAnimation = gameObject().GetComponentRef<engine::Animator>();

    Init();
    StartRoutine(goToSeat());
    SetCustomerLayers(0);
}

void TheCustomerController::Init() {
    engine::World& w = world();
    if (TheLevelManager::_mainGoals_ID != kGoalLikes) SetShown(likeThumb, false);
    const std::size_t cut = ActiveRestaurant(w) == Restaurant::Pizza ? 18 : 11;
    std::string& name = gameObject().name;
    // A template name shorter than the cut is taken whole, without the copy's "(Clone)".
    constexpr std::string_view kClone = "(Clone)";
    const std::size_t templateLength =
        name.ends_with(kClone) ? name.size() - kClone.size() : name.size();
    // With a cut of 11, "Customer1(Clone)" gives "Customer1"; cutting the full name would give
    // "Customer1(C". The random suffix goes into the object's name only, so customerName stays the
    // same for copies of one template.
    const std::string look = name.substr(0, std::min(cut, templateLength));
    name = look + "_" + std::to_string(w.random.Range(100, 9999));
    customerName = look;
    currentcustomerWaitingTime = customerWaitDuration = TheLevelManager::customerWaitTime;
    isLikeChanceAlive = true;

    OrderSize();
    unlockedProducts();
    CustomerOrders();
    // Two counters for one order: GetOneProduct counts totalOrders down and CorrectOrder counts
    // tempTotalOrders down. Both start from the size that the order calls above have settled.
    totalOrders = tempTotalOrders = orderSize;

    if (w.prefs.GetString("DonutGameTutorial_ShakeDone") != "Done")
        w.prefs.SetString("DonutGameTutorial_Shaker", "NotDone");

    // Remaining time and duration grow together, so the bar still starts full and its thresholds
    // move along: a wait of 20 becomes 30, and yellow begins at 15 instead of 10.
    if (TheBoostActivator::isStereoActive) {
        currentcustomerWaitingTime += 10;
        customerWaitDuration += 10;
    }
}

engine::Routine TheCustomerController::goToSeat() {
    engine::World& w = world();
    // A random phase, so that customers walking in together do not bob in step. The sine moves the
    // body 0.125 above and below startingPosition.y + 1.
    timeVariance = w.random.Value();
    while (!isOnSeat) {
        engine::Vec3 p = transform().position();
        p.x += w.time.deltaTime * speed;
        p.y = startingPosition.y + 1 +
              static_cast<float>(std::sin((w.time.time + timeVariance) * 10.0)) * 0.125f;
        transform().SetPosition(p);
        if (p.x < destination.x) {
            co_await engine::NextFrame();
            continue;
        }
        if (auto* sound = componentOf<GameSoundController>(gameSoundController)) sound->CustomerOrderPopSound();
        isOnSeat = true;
        p.y = 1.4f;
        transform().SetPosition(p);
        gameObject().tag = "Customer";
        // Update starts waitingBar on this flag, so patience begins to drain only once the
        // customer is seated.
        waitingBarFlag = true;
        SetShown(customerFrame, true);
        SetShown(waitingBarBG, true);
        SetShown(waitingBarUI, true);
        if (TheBoostActivator::isStereoActive) setBarColor(waitingBarUI, kStereoBlue);
        if (characterAnimation) characterAnimation->SetBool("Start", true);
        // The full bar has to be recorded before the countdown first shrinks it, as FullWatingBar
        // restores these values. The time saved below already includes the stereo bonus.
        if (waitingBarUI) {
            tempWaitingBarScale = waitingBarUI->transform.localScale;
            tempWaitingBarPosition = waitingBarUI->transform.position();
        }
        tempWaitingTime = currentcustomerWaitingTime;
        co_return;
    }
}

void TheCustomerController::Update() {
    if (waitingBarFlag) StartRoutine(waitingBar());
    if (isCorrect) AnimateCoin();
}

engine::Routine TheCustomerController::waitingBar() {
    // Cleared first so that Update does not start a second countdown, which would drain the
    // patience twice as fast.
    waitingBarFlag = false;
    engine::World& w = world();
    const bool burger = ActiveRestaurant(w) == Restaurant::Burger;
    const float k1 = burger ? 0.98f : 0.95f;
    const float k2 = burger ? 0.557f : 0.657f;
    for (;;) {
        const float dt = w.time.deltaTime;
        if (!(currentcustomerWaitingTime > 0)) {
            if (!isLeaving) {
                StartRoutine(Leave("angry"));
                if (TheLevelManager::_subGoals_ID == kSubGoalNoCustomerLost)
                    if (auto* ui = componentOf<TheMainUISystem>(systemController)) ui->CustomerLose();
            }
            co_return;
        }
        currentcustomerWaitingTime -= dt;
        const float t = currentcustomerWaitingTime;
        const float d = customerWaitDuration;

        if (waitingBarUI) {
            engine::Transform& bar = waitingBarUI->transform;
            // Over a whole wait the steps of dt add up to d, so the bar loses k1 of its height
            // scale and sinks by k2 whatever the duration. In the burger restaurant with d = 20, a
            // step of 0.5 takes 0.98 * 0.5 / 20 = 0.0245 off the scale.
            bar.localScale.y -= dt * k1 / d;
            engine::Vec3 p = bar.position();
            p.y -= k2 / d * dt;
            bar.SetPosition(p);
        }

        // With d = 20 the bar is yellow from 10 down to 5 and red below 4. Between 5 and 4 no
        // branch applies and the colour stays. The flags make each reaction fire once instead of
        // every frame, and either one ends the chance of a like.
        if (t >= d / 4 && t <= d / 2) {
            setBarColor(waitingBarUI, kYellow);
            if (!sadBool) {
                if (characterAnimation) characterAnimation->SetTrigger("Sad");
                sadBool = true;
                isLikeChanceAlive = false;
                SetShown(likeThumb, false);
            }
        } else if (t < d / 5) {
            setBarColor(waitingBarUI, kRed);
            if (!angryBool) {
                if (characterAnimation) characterAnimation->SetTrigger("Angry");
                angryBool = true;
                isLikeChanceAlive = false;
                SetShown(likeThumb, false);
            }
        } else if (t > d / 2) {
            setBarColor(waitingBarUI, TheBoostActivator::isStereoActive ? kStereoBlue : kGreen);
        }

        // In the last 0.3 of the wait the customer stops counting as servable; FullWatingBar can
        // restore the tag.
        if (t <= 0.3f) gameObject().tag = "Peoples";
        co_await engine::NextFrame();
    }
}

// The first mood wins: leavingMood stays set, so a later call ends at once. mood is taken by value
// because the routine still compares it after suspending, when a caller's string could be gone.
engine::Routine TheCustomerController::Leave(std::string mood) {
    if (!leavingMood.empty()) co_return;  // already leaving
    leavingMood = mood;
    // The first burger walkthrough waits for its burger to be served: a customer who leaves
    // without it hands the tutorial order on to the next customer, or the walkthrough stalls.
    engine::PreferenceStore& prefs = world().prefs;
    // Slot 0 is where ProductLevel places the plain burger, so finding 0 in the open order means
    // that burger was never served.
    if (mood == "angry" && ActiveRestaurant(world()) == Restaurant::Burger && TheLevelManager::currentLevel == 1 &&
        pref::Read(prefs, pref::kGameTutorial) != pref::kDone &&
        std::find(customerOrders.begin(), customerOrders.end(), 0) != customerOrders.end())
        pref::Write(prefs, pref::kBurgerTutorial, pref::kNotDone);

    // Reads currentCustomers, so it runs before this customer is removed from that list below. An
    // entry of its own counts as a match and is enough to push it back by 80.
    SetCustomerLayers(1);
    if (auto* ui = componentOf<TheMainUISystem>(systemController)) ui->TargetCustomerUI();
    SetShown(customerFrame, false);
    SetShown(waitingBarBG, false);
    SetShown(waitingBarUI, false);
    if (auto* gc = componentOf<TheGameController>(gameController)) {
        removeFrom(gc->currentCustomers, gameObjectRef());
        removeFrom(gc->requiredCustomer, gameObjectRef());
    }
    gameObject().tag = "Peoples";

    auto* sound = componentOf<GameSoundController>(gameSoundController);
    if (!leaveBool && mood == "angry") {
        if (sound) sound->CustomerSadSound();
        co_await engine::Wait(0.5);
        if (characterAnimation) {
            characterAnimation->SetBool("Start", false);
            characterAnimation->SetTrigger("Leave");
        }
        leaveBool = true;
    } else if (!leaveBool && mood == "happy") {
        if (sound) sound->CustomerHappySound();
        if (characterAnimation) {
            // Earlier reactions still waiting would take the body out of the happy one.
            for (const char* t : {"HappyOne", "HappyTwo", "Sad", "Angry"}) characterAnimation->ResetTrigger(t);
            characterAnimation->SetBool("Start", false);
            characterAnimation->SetTrigger("HappyThree");
        }
        // waitingBar keeps running during the happy reaction. With both flags raised it triggers
        // neither Sad nor Angry and does not take the like chance away.
        angryBool = sadBool = true;
    }
    if (mood == "happy") {
        // The happy reaction's end starts FuncAnim. Should the body never get there, the
        // customer leaves all the same, or it would hold its seat for good.
        co_await engine::Wait(kHappyReactionLimit);
        if (!walkingOut_) StartRoutine(FuncAnim());
        co_return;
    }
    StartRoutine(walkOut());
}

// Reached by name through Call or from the time limit in Leave. Whichever comes second finds
// walkingOut_ set and ends, so there is one walk and one cleanup.
engine::Routine TheCustomerController::FuncAnim() {
    if (walkingOut_) co_return;
    if (characterAnimation) characterAnimation->SetTrigger("Leave");
    leaveBool = true;
    StartRoutine(walkOut());
}

engine::Routine TheCustomerController::walkOut() {
    walkingOut_ = true;
    engine::World& w = world();
    for (;;) {
        engine::Vec3 p = transform().position();
        if (p.x >= 10) co_return;
        p.x += w.time.deltaTime * speed;
        p.y = startingPosition.y + 1 + static_cast<float>(std::sin(w.time.time * 10.0)) * 0.125f;
        transform().SetPosition(p);
        // The frame that carries the customer to x = 10 or beyond falls through to the cleanup;
        // earlier frames just move on.
        if (p.x < 10) {
            co_await engine::NextFrame();
            continue;
        }
        auto* gc = componentOf<TheGameController>(gameController);
        // The seat opens only now, after the customer has left the screen area, and not when
        // leaving begins. The range check covers a customer without a valid seat.
        if (gc && mySeat >= 0 && mySeat < static_cast<int>(gc->availableSeatForCustomers.size()))
            gc->availableSeatForCustomers[static_cast<std::size_t>(mySeat)] = true;
        auto* ui = componentOf<TheMainUISystem>(systemController);
        // The level is settled here once no new customer may be created and tempTargetCustomers is
        // 0. A met target wins; otherwise the boost chance is offered only when the level is
        // limited by customers.
        if (gc && ui && !gc->canCreateNewCustomer && ui->tempTargetCustomers == 0) {
            if (ui->targetMeet)
                ui->GameOverWon();
            else if (TheLevelManager::_levelCondition_ID == kConditionCustomers)
                ui->GameoverBoostChance();
        }
        w.Destroy(&gameObject());
        isLeaving = false;
        co_return;
    }
}

// Places this customer behind the listed ones by walking down the list: each entry at or below the
// current layer pushes it 10 further back, or 80 when leaving. Starting at 0 with entries at 0 and
// -10, it goes to -10 and then -20, so the first call shifts the sprites by -20. Entries in front
// are skipped, and without a match nothing changes.
void TheCustomerController::SetCustomerLayers(int mode) {
    auto* gc = componentOf<TheGameController>(gameController);
    if (!gc) return;
    bool matched = false;
    for (const auto& r : gc->currentCustomers) {
        const auto* c = componentOf<TheCustomerController>(r);
        if (!c || c->layerNumber > layerNumber) continue;
        if (!tempLayerBool) {
            tempOrginalLayer = layerNumber;
            tempLayerBool = true;
        }
        layerNumber = c->layerNumber - (mode == 0 ? 10 : 80);
        matched = true;
    }
    if (!matched) return;
    const int delta = layerNumber - tempOrginalLayer;
    engine::GameObject* rig = transform().GetChild(1);
    if (!rig) return;
    auto shift = [delta](engine::GameObject* o) {
        if (o)
            if (auto* s = o->GetComponent<engine::SpriteRenderer>()) s->sortingOrder += delta;
    };
    for (const auto& childRef : rig->transform.children()) {
        engine::GameObject* child = childRef.get();
        if (!child) continue;
        // The globe's sprite to move is on its first child. The face and the arms carry further
        // sprites on their children, which must shift too or the body would be drawn in mixed
        // order.
        if (child->name == "Globe")
            shift(child->transform.GetChild(0));
        else
            shift(child);
        if (child->name == "face" || child->name == "J_arm_right" || child->name == "J_arm_left")
            for (const auto& g : child->transform.children()) shift(g.get());
    }
}

void TheCustomerController::FullWatingBar() {
    // Before seating there is no recorded bar or time to restore.
    if (!isOnSeat) return;
    if (waitingBarUI) {
        waitingBarUI->transform.SetPosition(tempWaitingBarPosition);
        waitingBarUI->transform.localScale = tempWaitingBarScale;
    }
    // Goes back to the time recorded on sitting down, so a refill never stacks on top of what was
    // left.
    currentcustomerWaitingTime = customerWaitDuration = tempWaitingTime;
    if (characterAnimation) characterAnimation->SetTrigger("HappyOne");
    // A lollipop bought for a customer about to run out must make it servable again.
    if (gameObject().tag == "Peoples" && !isCustomerGetProduct && leavingMood.empty() && !isLeaving)
        gameObject().tag = "Customer";
}

void TheCustomerController::OnDestroy() {
    // A reward icon still on its way would otherwise stay on screen for good.
    if (isCorrect && coinImg) world().Destroy(coinImg.get());
}

void TheCustomerController::Report(nlohmann::json& out) const {
    out["mySeat"] = mySeat;
    out["customerName"] = customerName;
    out["isOnSeat"] = isOnSeat;
    out["isLeaving"] = isLeaving;
    out["leavingMood"] = leavingMood;
    out["currentcustomerWaitingTime"] = currentcustomerWaitingTime;
    out["customerWaitDuration"] = customerWaitDuration;
    out["isCustomerGetProduct"] = isCustomerGetProduct;
    out["isLikeChanceAlive"] = isLikeChanceAlive;
    out["customerOrders"] = customerOrders;
    // The product IDs of the dishes it still waits for.
    std::vector<int> openOrder;
    // Slots out of range or without a product are left out, so openOrder can be shorter than
    // customerOrders.
    for (const int slot : customerOrders)
        if (slot >= 0 && slot < static_cast<int>(availableProducts.size()))
            if (const auto* p = componentOf<TheProductController>(availableProducts[static_cast<std::size_t>(slot)]))
                openOrder.push_back(p->productID);
    out["openOrder"] = openOrder;
}

}  // namespace game
