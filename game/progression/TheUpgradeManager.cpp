/*
 * Ties an upgrade screen's buttons, coin total, sounds and tutorial to the stored preferences.
 * Start prepares the sound and the coin text and starts the tutorial, Update answers the back key
 * and moves the tutorial's guide, and UpgradeConfirm_Yes makes the purchase. The routines and
 * Update share no flag of their own: they meet in the stored keys kUpgradeTut and kUTP and in
 * which guide is active. The stored coin total is the only one kept, so it has to be written
 * before the label is refreshed.
 */
#include "game/progression/TheUpgradeManager.h"

#include "engine/core/ArtNames.h"
#include "engine/core/Format.h"
#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/common/CoinText.h"
#include "game/common/LoadingScreen.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"
#include "game/common/SceneSetters.h"
#include "game/progression/TheProductUpgrader.h"

namespace game {

namespace {

// A float, like the stored total it is compared with.
constexpr float kTutorialCoins = 300;
constexpr std::string_view kConfirmClosing = "UpgradePanel_OUT";  // the confirm panel's closing state

// Where an effect appears for an item: the world point under its place on the screen.
engine::Vec3 effectPlace(const engine::GameObject& item) {
    // Without a screen rectangle or a main camera there is nothing to convert, so the item's own
    // position serves. Otherwise z is set to 0 after the conversion, so the depth the camera
    // returns has no say in where the effect lies.
    const auto* rect = item.GetComponent<engine::RectTransform>();
    const engine::Camera* cam = engine::Camera::main(item.world());
    if (!rect || !cam) return item.transform.position();
    const engine::ScreenRect r = rect->OnScreen();
    engine::Vec3 p = cam->ScreenToWorldPoint(r.x, r.y);
    p.z = 0;
    return p;
}

}  // namespace

void TheUpgradeManager::References(engine::RefVisitor& v) {
    v(audiosource), v(confirmPanel), v(coinScore), v(productController), v(loadingBar);
    v(tutorialPanel), v(tutorialChef);
    for (auto& r : tutorialGuides) v(r);
    for (auto& r : particleEffects) v(r);
}

bool TheUpgradeManager::Call(std::string_view method, const engine::Arg& arg) {
    // Callers reach these operations by string, so a renamed method must keep its entry here. The
    // three GoTo names also stand as backOperation in UpgradeScreens.cpp.
    static constexpr engine::Method<TheUpgradeManager> kMethods[] = {
        {"PanelPopup_IN", &TheUpgradeManager::PanelPopup_IN},
        {"PanelPopup_OUT", &TheUpgradeManager::PanelPopup_OUT},
        {"UpgradedSound", &TheUpgradeManager::UpgradedSound},
        {"UpgradeConfirm_Yes", &TheUpgradeManager::UpgradeConfirm_Yes},
        {"GoToLevel", &TheUpgradeManager::GoToLevel},
        {"GoToDonutLevel", &TheUpgradeManager::GoToDonutLevel},
        {"GoToPizzaLevel", &TheUpgradeManager::GoToPizzaLevel},
        {"LoadingScreen", &TheUpgradeManager::LoadingScreen},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void TheUpgradeManager::ArtNames(engine::ArtNameSink& out) const {
    for (const std::string* clip : {&PanelInSound, &PanelOutSound, &upgradedSound, &buttonSound}) out.Clip(*clip);
}

void TheUpgradeManager::Start() {
    engine::World& w = world();
    // A level that ended or was paused leaves the clock stopped; the tutorial's waits need it.
    w.time.timeScale = 1;
    showCoins();
    if (engine::GameObject* sound = w.FindWithTag("UpgradeSound"))
        audiosource = sound->GetComponentRef<engine::AudioSource>();
    // SetMute is called with either outcome: a stored 1 mutes the source, and another value
    // unmutes it.
    if (audiosource) audiosource->SetMute(pref::Read(w.prefs, pref::kSoundSetting) == 1);
    if (ActiveRestaurant(w) == Restaurant::Burger) StartRoutine(UpgradeTutorial());
}

void TheUpgradeManager::Update() {
    engine::World& w = world();
    // The return holds even in a scene that has no upgrade entry, so the guide is not moved in a
    // frame in which back was pressed.
    if (w.input.backDown) {
        if (const RestaurantInfo* screen = RestaurantOfScene(w.activeSceneName(), SceneKind::Upgrade))
            goTo(screen->mapScene);
        return;
    }
    if (ActiveRestaurant(w) == Restaurant::Burger && tutorialPending()) followConfirmPanel();
}

// The guide moves from the item to the upgrade button once the confirm panel is open, and
// back to the item, with the chef's word, when the panel closes without an upgrade: the hand
// never points at a panel that is not there (nor at one brought open from another screen).
void TheUpgradeManager::followConfirmPanel() {
    engine::PreferenceStore& prefs = world().prefs;
    const engine::GameObject* panel = confirmPanel.get();
    const auto* anim = panel ? panel->GetComponent<engine::Animator>() : nullptr;
    // The panel can still be active while its closing state plays, so that state counts as closed
    // already. A panel without an Animator is judged by its active flag alone.
    const bool open = panel && panel->activeSelf() && !(anim && anim->currentState() == kConfirmClosing);
    engine::GameObject* buttonGuide = tutorialGuides[1].get();
    // Writing 2 lets this branch run once for each time kUTP becomes 1; nothing in this class sets
    // it to 1.
    if (open && pref::Read(prefs, pref::kUTP) == 1) {
        pref::Write(prefs, pref::kUTP, 2);
        SetShown(tutorialChef, false);
        SetShown(tutorialGuides[0], false);
        SetShown(tutorialGuides[1], true);
    } else if (!open && buttonGuide && buttonGuide->activeSelf()) {
        // The button guide's own active flag remembers that the panel had been open. Hiding it
        // here makes the branch run once per closing instead of in every frame.
        buttonGuide->SetActive(false);
        SetShown(tutorialGuides[0], true);
        SetShown(tutorialChef, true);
    }
}

void TheUpgradeManager::showCoins() const {
    if (coinScore) coinScore->text = CoinText(pref::Read(world().prefs, pref::kTotalCoins));
}

// --- sounds

void TheUpgradeManager::playOnce(const std::string& clip, float volume) const {
    if (audiosource) audiosource->PlayOneShot(clip, volume);
}
void TheUpgradeManager::PanelPopup_IN() { playOnce(PanelInSound, 0.3f); }
void TheUpgradeManager::PanelPopup_OUT() { playOnce(PanelOutSound, 0.3f); }
void TheUpgradeManager::UpgradedSound() { playOnce(upgradedSound, 0.36f); }

// --- the upgrade

void TheUpgradeManager::UpgradeConfirm_Yes() {
    engine::World& w = world();
    engine::GameObject* item = TheProductUpgrader::currentProductClicked.get();
    // Assigned on each press, and emptied when no item is set, so an item from an earlier purchase
    // is never upgraded again by mistake.
    productController = item ? item->GetComponentRef<TheProductUpgrader>() : engine::CompRef<TheProductUpgrader>{};
    if (!productController) {
        Log("UpgradeConfirm_Yes: no item was tapped; nothing to upgrade");
        return;
    }
    TheProductUpgrader& p = *productController;
    const int level = p.storedLevel();
    // The charge follows the level before the upgrade. On the burger screen an item with base
    // price 200 costs 200 at level 1 and 200 + 100 = 300 at level 2. Another level gives 0, and
    // the block below then changes neither level nor coins.
    const int charge = level == 1   ? p.productPrice
                       : level == 2 ? LevelThreePrice(w.activeSceneName(), p.productPrice)
                                    : 0;
    const float coins = pref::Read(w.prefs, pref::kTotalCoins);
    // The panel may have been opened with more coins than there are now: charge only what is there.
    if (coins < static_cast<float>(charge)) {
        // Returning here leaves the confirm panel open and the stored total untouched.
        Log("UpgradeConfirm_Yes: " + item->name + " costs " + std::to_string(charge) + ", " + engine::FloatText(coins) +
            " coins held; nothing upgraded");
        p.ShowAffordability();
        return;
    }
    UpgradedSound();
    if (level == 1 || level == 2) {
        if (level == 1)
            p.UpgradeLevel2();
        else
            p.UpgradeLevel3();
        // The old level picks the template: level 1 takes slot 0, level 2 slot 1. An empty slot
        // only skips the effect; the charge still follows.
        if (const engine::GameObject* effect = particleEffects[static_cast<std::size_t>(level - 1)].get()) {
            engine::GameObject& copy = w.Instantiate(*effect, effectPlace(*item));
            if (auto* ps = copy.GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
        }
        // Computed from the total read before the upgrade, so UpgradeLevel2 and UpgradeLevel3 must
        // not change the total themselves: their change would be overwritten.
        pref::Write(w.prefs, pref::kTotalCoins, coins - static_cast<float>(charge));
    }
    SetShown(confirmPanel, false);
    // Reads the stored total back, so it has to come after the write above.
    showCoins();
    if (ActiveRestaurant(w) == Restaurant::Burger) StartRoutine(UpgradeTutorialClose());
}

// --- leaving

void TheUpgradeManager::goTo(std::string_view map) {
    playOnce(buttonSound, 1);
    // The bar shows only for a scene there is to load; a missing one is logged by the load.
    if (world().HasScene(map)) ShowLoadingPanel(loadingBar);
    // The routine gets a string of its own because it can outlive the view passed in.
    StartRoutine(LoadingScreen(std::string(map)));
}
void TheUpgradeManager::GoToLevel() { goTo(InfoOf(Restaurant::Burger).mapScene); }
void TheUpgradeManager::GoToDonutLevel() { goTo(InfoOf(Restaurant::Donut).mapScene); }
void TheUpgradeManager::GoToPizzaLevel() { goTo(InfoOf(Restaurant::Pizza).mapScene); }

engine::Routine TheUpgradeManager::LoadingScreen(std::string level) {
    return game::LoadingScreen(world(), std::move(level), loadingBar, asyncOperation);
}

// --- the burger screen's tutorial

bool TheUpgradeManager::tutorialPending() const {
    const engine::PreferenceStore& prefs = world().prefs;
    // With exactly 300 coins and the fryer at level 0 or 1 the tutorial is due; 299 coins or a
    // fryer at level 2 end it. Update asks this in each frame, so a purchase can stop the guide at
    // once.
    return pref::Read(prefs, pref::kUpgradeTut) == 1 && pref::Read(prefs, pref::kTotalCoins) >= kTutorialCoins &&
           pref::Read(prefs, pref::ItemLevel(pref::k01_BurgerFryer)) <= 1;
}

// The backdrop catches taps only while it shows: switched off, the screen beneath answers.
void TheUpgradeManager::backdrop(bool on) const {
    // Only the image is switched; the panel object stays active.
    if (tutorialPanel)
        if (auto* img = tutorialPanel->GetComponent<engine::Image>()) img->enabled = on;
}

namespace {
void setChefText(const engine::ObjRef& chef, const std::string& text) {
    if (engine::GameObject* label = chef ? chef->transform.GetChild(0) : nullptr)
        if (auto* t = label->GetComponent<engine::Text>()) t->text = text;
}
}  // namespace

engine::Routine TheUpgradeManager::UpgradeTutorial() {
    // Checked once, before anything shows. The backdrop then holds taps back for 1.5 seconds
    // before the guide appears, and the chef's words follow half a second later.
    if (!tutorialPending()) co_return;
    SetShown(tutorialPanel, true);
    co_await engine::Wait(1.5);
    backdrop(false);
    SetShown(tutorialGuides[0], true);
    co_await engine::Wait(0.5);
    setChefText(tutorialChef, " TAP \n to upgrade the item!");
}

engine::Routine TheUpgradeManager::UpgradeTutorialClose() {
    engine::PreferenceStore& prefs = world().prefs;
    if (pref::Read(prefs, pref::kUpgradeTut) != 1) co_return;
    // With this guide hidden, followConfirmPanel no longer takes the closed panel for a cancelled
    // one, which would bring back the chef and the item guide.
    SetShown(tutorialGuides[1], false);
    co_await engine::NextFrame();
    backdrop(false);
    // The guide object comes back without its own image and without its hand, child 1, so that it
    // marks the item but no longer asks for a tap.
    if (engine::GameObject* guide = tutorialGuides[0].get()) {
        guide->SetActive(true);
        if (auto* img = guide->GetComponent<engine::Image>()) img->enabled = false;
        if (engine::GameObject* hand = guide->transform.GetChild(1)) hand->SetActive(false);
    }
    // Stored before the longer waits: from here tutorialPending is false, and a further upgrade
    // during the praise ends its own close routine at the first check.
    pref::Write(prefs, pref::kUpgradeTut, 2);
    co_await engine::Wait(0.5);
    // Holds taps back for the three seconds of praise; the last line of the routine frees the
    // screen again.
    backdrop(true);
    SetShown(tutorialChef, true);
    setChefText(tutorialChef, " Fantastic!\n Now continue & become \n the Flambrix! ");
    co_await engine::Wait(3);
    SetShown(tutorialChef, false);
    SetShown(tutorialGuides[0], false);  // its glow too: the walkthrough is over
    backdrop(false);
}

}  // namespace game
