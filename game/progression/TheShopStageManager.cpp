#include "game/progression/TheShopStageManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/common/LoadingScreen.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"
#include "game/common/SceneSetters.h"

namespace game {

namespace {

constexpr int kRight = 0;
constexpr int kLeft = 1;

}  // namespace

void TheShopStageManager::References(engine::RefVisitor& v) {
    v(scrollView), v(nextPrev[0]), v(nextPrev[1]), v(donutStage), v(pizzaStage), v(unlockPanel), v(okButton);
    v(giftPanel), v(loadingBar), v(audioSource);
}

float TheShopStageManager::scrollPosition() const {
    return scrollView ? scrollView->horizontalNormalizedPosition() : 0;
}

void TheShopStageManager::SetScrollPosition(float position) {
    if (scrollView) scrollView->SetHorizontalNormalizedPosition(position);
}

void TheShopStageManager::arrow(int which, bool on) const { SetShown(nextPrev[static_cast<std::size_t>(which)], on); }

// --- entry: which restaurants show as open, and where the view starts

void TheShopStageManager::Awake() {
    engine::World& w = world();
    engine::PreferenceStore& prefs = w.prefs;
    engine::GameObject* speaker = w.FindWithTag("ShopStage");
    audioSource = speaker ? speaker->GetComponentRef<engine::AudioSource>() : nullptr;

    const int unlockLevel = pref::Read(prefs, pref::kUnlockLevel);
    const int unlockDonutLevel = pref::Read(prefs, pref::kUnlockDonutLevel);
    if (pref::Read(prefs, pref::kLetsUnlockDonut) == 0 && pref::Read(prefs, pref::kBurgerStage) != pref::kDone &&
        unlockDonutLevel <= 10) {
        // Case A: the burger restaurant is still being played.
        if (unlockLevel >= 11 && pref::Read(prefs, pref::kPizzaStageUnlock) != pref::kYes) {
            SetShown(donutStage, true);
            nextBool1 = false;
            nextBool = true;
            arrow(kLeft, true);
            prevBool3 = true;
        }
    } else if (pref::Read(prefs, pref::kLetsUnlockPizza) != 0 || unlockDonutLevel <= 10) {
        // Case B: serve what a level map asked to open.
        UnLockDonutNow();
        UnLockPizzaNow();
    } else {
        // Case C: the donut restaurant is far enough along to open both.
        SetShown(donutStage, true);
        SetShown(pizzaStage, true);
        nextBool1 = nextBool2 = nextBool = prevBool3 = false;
        arrow(kRight, false);
        arrow(kLeft, true);
    }
    // Ten burger levels open the donut restaurant for good, whichever case ran: a finished
    // burger restaurant, or a pizza unlock, must not lock the player out of it.
    if (unlockLevel >= 11) SetShown(donutStage, true);

    switch (pref::Read(prefs, pref::kShowShop)) {
        case 1:
            SetScrollPosition(0);
            pref::Write(prefs, pref::kShowShop, 0);
            break;
        case 2:
            SetScrollPosition(kDonutPosition);
            pref::Write(prefs, pref::kShowShop, 0);
            break;
        case 3:
            SetScrollPosition(1);
            pref::Write(prefs, pref::kShowShop, 0);
            break;
        default:
            if (pref::Read(prefs, pref::kBurgerStage) == pref::kDone)
                SetScrollPosition(kDonutPosition);
            else if (pref::Read(prefs, pref::kDonutStage) == pref::kDone)
                SetScrollPosition(1);
            arrow(kLeft, false);
            break;
    }
    // The cases above may mark the view as resting at the donut restaurant while the position
    // step has put it elsewhere (case A at the burger restaurant), and may hide an arrow towards
    // an open restaurant: what counts is where the view rests.
    const float rest = scrollPosition();
    nextBool = prevBool3 = rest >= kMiddleFrom && rest <= kMiddleTo;
    prevBool = nextBool3 = false;
    restingArrows();
}

void TheShopStageManager::UnLockDonutNow() {
    engine::PreferenceStore& prefs = world().prefs;
    if (pref::Read(prefs, pref::kLetsUnlockDonut) != 1) return;
    SetScrollPosition(kDonutPosition);
    SetShown(donutStage, true);
    nextBool1 = false;
    nextBool = true;
    arrow(kLeft, true);
    prevBool3 = true;
    pref::Write(prefs, pref::kLetsUnlockDonut, 0);
}

void TheShopStageManager::UnLockPizzaNow() {
    engine::PreferenceStore& prefs = world().prefs;
    if (pref::Read(prefs, pref::kLetsUnlockPizza) != 1) return;
    SetScrollPosition(1);
    pref::Write(prefs, pref::kLetsUnlockPizza, 0);
    SetShown(donutStage, true);
    SetShown(pizzaStage, true);
}

void TheShopStageManager::Start() {
    if (audioSource) audioSource->SetMute(pref::Read(world().prefs, pref::kSoundSetting) == 1);
}

// --- every frame

void TheShopStageManager::Update() {
    if (world().input.backDown) {
        ShowLoadingPanel(loadingBar);
        StartRoutine(LoadingScreen("MainMenu"));
    }
    if (nextBool1 || nextBool2) rightGlide();
    if (prevBool1 || prevBool2) leftGlide();
    if (!nextBool1 && !nextBool2 && !prevBool1 && !prevBool2) restingArrows();
}

// Wherever the view rests, by a glide, a drag or at entry, each side that has a restaurant
// shows its arrow: the burger one is always open, and a locked one still shows its lock panel.
void TheShopStageManager::restingArrows() const {
    const float at = scrollPosition();
    arrow(kLeft, at > 0);
    arrow(kRight, at < 1);
}

void TheShopStageManager::rightGlide() {
    const float step = world().time.deltaTime * kGlideSpeed;
    const float before = scrollPosition();
    if (nextBool1) {
        SetScrollPosition(before + step);
        // The first leg ends at the donut restaurant, centred, whether the frame's step lands
        // in the window or carries it over (at 30 frames a second it lands just past 0.5).
        if (before <= kMiddleTo && scrollPosition() >= kMiddleFrom) {
            SetScrollPosition(kDonutPosition);
            nextBool1 = false;
            nextBool = true;
            arrow(kLeft, true);
            prevBool3 = true;
        }
    }
    if (nextBool2) {
        SetScrollPosition(scrollPosition() + step);
        if (nextBool2 && scrollPosition() != 1) arrow(kLeft, false);
    }
    if (scrollPosition() >= 1) {
        SetScrollPosition(1);
        nextBool1 = nextBool2 = nextBool = prevBool3 = false;
        arrow(kRight, false);
        arrow(kLeft, true);
    }
}

void TheShopStageManager::leftGlide() {
    const float step = world().time.deltaTime * kGlideSpeed;
    const float before = scrollPosition();
    if (prevBool1) {
        SetScrollPosition(before - step);
        if (before >= kMiddleFrom && scrollPosition() <= kMiddleTo) {
            SetScrollPosition(kDonutPosition);
            prevBool1 = false;
            prevBool = true;
            arrow(kRight, true);
            nextBool3 = true;
        }
    }
    if (prevBool2) {
        SetScrollPosition(scrollPosition() - step);
        if (prevBool2 && scrollPosition() != 0) arrow(kRight, false);
    }
    if (scrollPosition() <= 0.01f) {
        SetScrollPosition(0);
        prevBool2 = prevBool1 = prevBool = nextBool3 = false;
        arrow(kRight, true);
        arrow(kLeft, false);
    }
}

// --- operations

void TheShopStageManager::clickSound() const {
    if (audioSource) audioSource->PlayOneShot(buttonSound, 1);
}

void TheShopStageManager::load(std::string levelName) {
    clickSound();
    ShowLoadingPanel(loadingBar);
    StartRoutine(LoadingScreen(std::move(levelName)));
}

engine::Routine TheShopStageManager::LoadingScreen(std::string levelName) {
    return game::LoadingScreen(world(), std::move(levelName), loadingBar, asyncOperation);
}

void TheShopStageManager::BurgerShop() { load(std::string(InfoOf(Restaurant::Burger).mapScene)); }
void TheShopStageManager::DonutShop() { load(std::string(InfoOf(Restaurant::Donut).mapScene)); }
void TheShopStageManager::PizzaShop() { load(std::string(InfoOf(Restaurant::Pizza).mapScene)); }
void TheShopStageManager::BackButton() { load("MainMenu"); }

// A press glides to the next restaurant on that side and stops there: the leg follows where
// the view is, not flags that an entry case or a drag may have left behind. A press also
// turns round a glide the other way.
void TheShopStageManager::NextShop() {
    clickSound();
    prevBool1 = prevBool2 = false;
    nextBool = nextBool3 = prevBool = prevBool3 = false;  // the view leaves its rest
    if (scrollPosition() < kMiddleFrom)
        nextBool1 = true;
    else
        nextBool2 = true;
}

void TheShopStageManager::PrevShop() {
    clickSound();
    nextBool1 = nextBool2 = false;
    nextBool = nextBool3 = prevBool = prevBool3 = false;
    if (scrollPosition() > kMiddleTo)
        prevBool1 = true;
    else
        prevBool2 = true;
}

void TheShopStageManager::setMessage(std::string_view text) const {
    engine::GameObject* card = unlockPanel ? unlockPanel->transform.GetChild(0) : nullptr;
    engine::GameObject* holder = card ? card->transform.GetChild(0) : nullptr;
    if (auto* label = holder ? holder->GetComponent<engine::Text>() : nullptr) label->text = std::string(text);
}

void TheShopStageManager::UnlockDonut() {
    clickSound();
    SetShown(unlockPanel, true);
    setMessage(kDonutLockedText);
    SetShown(okButton, pref::Read(world().prefs, pref::kUnlockLevel) > 10);
}

void TheShopStageManager::UnlockPizza() {
    clickSound();
    SetShown(unlockPanel, true);
    // Always its own message: the panel is shared, and the donut text must not stay on it.
    setMessage(kPizzaLockedText);
    SetShown(okButton, false);
}

void TheShopStageManager::UnlockDonut_OK() {
    engine::PreferenceStore& prefs = world().prefs;
    clickSound();
    SetShown(unlockPanel, false);
    // Opens whenever ten burger levels are won, not only the first time.
    const bool open = pref::Read(prefs, pref::kUnlockLevel) > 10;
    if (open && pref::Read(prefs, pref::kDonutStageUnlock) != pref::kYes)
        pref::Write(prefs, pref::kDonutStageUnlock, pref::kYes);
    SetShown(donutStage, open);
}

void TheShopStageManager::UnlockPizza_OK() {
    engine::PreferenceStore& prefs = world().prefs;
    clickSound();
    SetShown(unlockPanel, false);
    const bool open = pref::Read(prefs, pref::kUnlockDonutLevel) > 10;
    if (open && pref::Read(prefs, pref::kPizzaStageUnlock) != pref::kYes)
        pref::Write(prefs, pref::kPizzaStageUnlock, pref::kYes);
    SetShown(pizzaStage, open);
}

void TheShopStageManager::UnlockDonut_Cancel() { SetShown(unlockPanel, false); }

void TheShopStageManager::GiftPanek_OK() {
    engine::PreferenceStore& prefs = world().prefs;
    SetShown(giftPanel, false);
    SetShown(unlockPanel, false);
    pref::Write(prefs, pref::kTotalCoins, pref::Read(prefs, pref::kTotalCoins) + 5000);
    pref::Write(prefs, pref::kPizzaGift, pref::kDone);
}

// --- calls by name and the report

bool TheShopStageManager::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<TheShopStageManager> kMethods[] = {
        {"BurgerShop", &TheShopStageManager::BurgerShop},
        {"DonutShop", &TheShopStageManager::DonutShop},
        {"PizzaShop", &TheShopStageManager::PizzaShop},
        {"NextShop", &TheShopStageManager::NextShop},
        {"PrevShop", &TheShopStageManager::PrevShop},
        {"BackButton", &TheShopStageManager::BackButton},
        {"UnlockDonut", &TheShopStageManager::UnlockDonut},
        {"UnlockPizza", &TheShopStageManager::UnlockPizza},
        {"UnlockDonut_OK", &TheShopStageManager::UnlockDonut_OK},
        {"UnlockPizza_OK", &TheShopStageManager::UnlockPizza_OK},
        {"UnlockDonut_Cancel", &TheShopStageManager::UnlockDonut_Cancel},
        {"GiftPanek_OK", &TheShopStageManager::GiftPanek_OK},
        {"UnLockDonutNow", &TheShopStageManager::UnLockDonutNow},
        {"UnLockPizzaNow", &TheShopStageManager::UnLockPizzaNow},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void TheShopStageManager::ArtNames(engine::ArtNameSink& out) const {
    out.Clip(buttonSound);
}

void TheShopStageManager::Report(nlohmann::json& out) const {
    out["scrollPosition"] = scrollPosition();
    out["donutOpen"] = donutStage && donutStage->activeSelf();
    out["pizzaOpen"] = pizzaStage && pizzaStage->activeSelf();
    out["glide"] = {{"nextBool1", nextBool1}, {"nextBool2", nextBool2}, {"nextBool", nextBool},
                    {"nextBool3", nextBool3}, {"prevBool1", prevBool1}, {"prevBool2", prevBool2},
                    {"prevBool", prevBool},   {"prevBool3", prevBool3}};
}

}  // namespace game
