/*
 * Runs the level map of whichever restaurant the active scene belongs to: it opens level buttons,
 * marks progress, pays gem bonuses, shows the level panel and leads to other scenes.
 * RestaurantOfScene picks the restaurant's keys and level count by scene name, and a scene that is
 * not a map skips that part of the setup. Awake must run before Start, which uses the
 * currentOpenLevel it read. A press on a level arrives in Call as a name, which writes the level's
 * record and opens the panel; the play methods then load the play scene. Progress and one-time
 * marks are kept in the preference store.
 */
#include "game/progression/TheLevelManager.h"

#include <algorithm>

#include "engine/core/ArtNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/CoinText.h"
#include "game/common/Counters.h"
#include "game/common/GoalText.h"
#include "game/common/LoadingScreen.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"
#include "game/common/SceneSetters.h"
#include "game/progression/AdsManager.h"
#include "game/progression/LevelOperations.h"
#include "game/progression/MapTable.h"
#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheBoostManager.h"

namespace game {

namespace {

constexpr float kPanelVolume = 0.5f;

// A missing object gives an empty reference, so the checks before each Play call simply skip the
// animation.
engine::CompRef<engine::Animator> animatorOf(const engine::ObjRef& o) {
    engine::GameObject* g = o.get();
    return g ? g->GetComponentRef<engine::Animator>() : engine::CompRef<engine::Animator>{};
}

}  // namespace

void TheLevelManager::References(engine::RefVisitor& v) {
    v(levelButtons);
    v(totalCoins);
    v(totalGems);
    v(levelMenuPanel);
    v(levelPanelAnim);
    v(levelNumberText);
    v(mainGoalText);
    v(mainGoalIcon);
    v(subGoalIcon);
    v(donutShopUnlocked);
    v(pizzaShopUnlocked);
    v(bonusGemPanel);
    v(rateusPanel);
    v(rateusPanelAnim);
    v(tutPanel);
    v(scrollSlider);
    v(loadingBar);
    v(tipText);
    v(audiosource);
}

void TheLevelManager::Awake() {
    levelPanelAnim = animatorOf(levelMenuPanel);
    rateusPanelAnim = animatorOf(rateusPanel);
    const RestaurantInfo* info = RestaurantOfScene(world().activeSceneName(), SceneKind::Map);
    if (info) {
        // Kept as stored, without a limit; only the count of buttons to open is limited below.
        // Start uses this value for the scroll position and the gem bonus.
        currentOpenLevel = pref::Read(world().prefs, info->unlockKey);
        // A tampered unlock value never reaches past the map's levels.
        const int open = std::min({currentOpenLevel, info->levels, static_cast<int>(levelButtons.size())});
        // Index k is the button of level k + 1. The loop starts at 1 because the first level's
        // button is left as the scene has it: an open value of 4 enables indices 1 to 3, which are
        // levels 2 to 4.
        for (int k = 1; k < open; ++k)
            if (const auto& b = levelButtons[static_cast<std::size_t>(k)]) {
                b->interactable = true;
                // The lock badge, when the button has one, goes with the lock.
                if (engine::GameObject* lock = b->gameObject().transform.Find(b->gameObject().name + "Lock"))
                    lock->SetActive(false);
            }
    }
    // These flags outlive the scene, so without the reset a selection made for an earlier level
    // would still be on. It stands outside the map check and runs in whatever scene this object
    // wakes.
    TheBoostActivator::isRockLightActive = false;
    TheBoostActivator::isRapidActive = false;
    TheBoostActivator::isStereoActive = false;
}

void TheLevelManager::Start() {
    engine::World& w = world();
    // Undoes any other time scale that an earlier scene left in the world.
    w.time.timeScale = 1;
    // The sounds play through the tagged controller's source, not one on this object. The lookup
    // has to come before the mute setting is applied further down; without a source, playSound
    // does nothing.
    if (engine::GameObject* controller = w.FindWithTag("LevelController"))
        audiosource = controller->GetComponentRef<engine::AudioSource>();
    // The loading panel and the tip belong to leaving the map; play brings both up again.
    SetShown(LoadingPanelOf(loadingBar), false);
    if (tipText) tipText->gameObject().SetActive(false);
    SetText(totalCoins, CoinText(pref::Read(w.prefs, pref::kTotalCoins)));
    // Written before the bonus below is paid, so a bonus shows in this label only once BonusGemOK
    // rewrites it.
    SetText(totalGems, std::to_string(pref::Read(w.prefs, pref::kTotalGems)));
    if (audiosource) audiosource->SetMute(pref::Read(w.prefs, pref::kSoundSetting) == 1);

    const RestaurantInfo* info = RestaurantOfScene(w.activeSceneName(), SceneKind::Map);
    // Everything from here on needs the restaurant's keys, and the shop announcements are skipped
    // with it.
    if (!info) return;
    // The current-level marker: the animator on the parent of the current level's button.
    if (pref::Read(w.prefs, info->stageKey) != pref::kDone && !levelButtons.empty()) {
        // A value that was never stored counts as 1. The clamp keeps the index valid at both ends:
        // with 40 levels and 40 buttons, a stored 60 marks index 39 and a stored 0 marks index 0.
        // The check for an empty button list above keeps the upper limit from being zero for lack
        // of buttons.
        const int marked = std::clamp(pref::Read(w.prefs, info->unlockKey, 1), 1,
                                      std::min(info->levels, static_cast<int>(levelButtons.size())));
        if (const auto& b = levelButtons[static_cast<std::size_t>(marked - 1)])
            if (engine::GameObject* spot = b->gameObject().transform.parent())
                if (auto* marker = spot->GetComponent<engine::Animator>()) {
                    marker->SetEnabled(true);
                    // The marker's look: the spot's ring, drawn while its animator runs.
                    if (auto* ring = spot->GetComponent<engine::Image>()) ring->enabled = true;
                }
    }
    // Uses the stored value without the clamp, so a value beyond the last level still lands in the
    // open-ended last band.
    if (const std::optional<float> at = MapScrollPosition(info->restaurant, currentOpenLevel); at && scrollSlider)
        scrollSlider->SetHorizontalNormalizedPosition(*at);

    const pref::BuiltKey<int> bonusKey = pref::GemBonus(info->mapScene);
    // Pays at every fifth level, once for each map. At level 10 with 5 on record the bonus is paid
    // and 10 is stored; on the next visit 10 is no longer greater than 10, so nothing is paid
    // until level 15.
    if (currentOpenLevel % 5 == 0 && currentOpenLevel > pref::Read(w.prefs, bonusKey)) {
        BonusGem();
        pref::Write(w.prefs, bonusKey, currentOpenLevel);
    }
    // Announces the donut shop once, when the burger unlock value reaches 11 or more. The keys are
    // fixed, not taken from info, so this can happen on any of the maps. The block below does the
    // same for pizza with the donut progress.
    if (pref::Read(w.prefs, pref::kShop1Unlocked) == 0 && pref::Read(w.prefs, pref::kUnlockLevel) > 10) {
        SetShown(donutShopUnlocked, true);
        pref::Write(w.prefs, pref::kShop1Unlocked, 1);
    }
    if (pref::Read(w.prefs, pref::kShop2Unlocked) == 0 && pref::Read(w.prefs, pref::kUnlockDonutLevel) > 10) {
        SetShown(pizzaShopUnlocked, true);
        pref::Write(w.prefs, pref::kShop2Unlocked, 1);
    }
}

void TheLevelManager::Update() {
    // The device's back input leaves at once, without the sound, advertisement or kShowShop value
    // of BackButton.
    if (!world().input.backDown) return;
    ShowLoadingPanel(loadingBar);
    StartRoutine(LoadingScreen("ShopStage"));
}

// --- sounds, advertisements, loads

void TheLevelManager::playSound(const std::string& clip, float volume) const {
    if (audiosource) audiosource->PlayOneShot(clip, volume);
}

// Without an ads manager in the world this does nothing, and the caller goes on either way.
void TheLevelManager::showInterstitial() const {
    if (AdsManager* ads = AdsManager::Find(world())) ads->ShowNetworkInterstitial();
}

engine::Routine TheLevelManager::LoadingScreen(std::string level) {
    return game::LoadingScreen(world(), std::move(level), loadingBar, asyncOperation);
}

// --- the level panel

void TheLevelManager::OpenLevelMenu() {
    SetShown(levelMenuPanel, true);
    playSound(panelPopup_IN, kPanelVolume);
    SetText(levelNumberText, std::to_string(currentLevel));
    // The panel is reused for each level, so the icons of the level opened before must be hidden
    // first.
    for (const auto& icon : mainGoalIcon) SetShown(icon, false);
    // Goal numbers count from 1 and icons from 0: goal 3 shows icon 2. Zero, or a number beyond
    // the list, shows no icon. The sub-goal follows the same rule.
    if (_mainGoals_ID >= 1 && static_cast<std::size_t>(_mainGoals_ID) <= mainGoalIcon.size())
        SetShown(mainGoalIcon[static_cast<std::size_t>(_mainGoals_ID - 1)], true);
    for (const auto& icon : subGoalIcon) SetShown(icon, false);
    if (_subGoals_ID >= 1 && static_cast<std::size_t>(_subGoals_ID) <= subGoalIcon.size())
        SetShown(subGoalIcon[static_cast<std::size_t>(_subGoals_ID - 1)], true);
    // The first target that is not zero gives the text, in the order coins, dishes, likes. With
    // coins 0, dishes 12 and likes 5 the text is made from 12; with all three at zero the old text
    // stays.
    for (const float target : {targetCoins, targetDishes, targetLikes})
        if (target != 0) {
            SetText(mainGoalText, GoalText(target));
            break;
        }
}

void TheLevelManager::CancelLevelMenu() {
    playSound(panelPopup_OUT, kPanelVolume);
    // Only starts the closing animation. The panel stays active until LevelCancelEvent hides it,
    // so the animation can be seen.
    if (levelPanelAnim) levelPanelAnim->Play("LevelPanel_OUT");
}

void TheLevelManager::LevelCancelEvent() { SetShown(levelMenuPanel, false); }

// The shared last step of the three play methods. The tip gets its text before it is shown, so an
// old tip never appears.
void TheLevelManager::play(std::string_view scene) {
    if (tipText) {
        tipText->text = TipGenerator();
        tipText->gameObject().SetActive(true);
    }
    ShowLoadingPanel(loadingBar);
    StartRoutine(LoadingScreen(std::string(scene)));
}

void TheLevelManager::PlayLevel() {
    playSound(buttonSound);
    // Of the three play methods, only this one asks for an advertisement, and it does so before
    // the load starts.
    showInterstitial();
    play(InfoOf(Restaurant::Burger).playScene);
}

void TheLevelManager::PlayDonutLevel() {
    playSound(buttonSound);
    play(InfoOf(Restaurant::Donut).playScene);
}

void TheLevelManager::PlayPizzaLevel() {
    playSound(buttonSound);
    play(InfoOf(Restaurant::Pizza).playScene);
}

std::string TheLevelManager::TipGenerator() {
    static constexpr const char* kTips[] = {
        "TIP: Double Tap to throw item into Trash.",
        "TIP: Double Tap to throw item into Trash.",
        "TIP: Don't take Sub-Goals light.",
        "TIP: If you unable to complete Sub-Goal, you will immediately lost the game.",
        "TIP: If difficult to complete level then try to Upgrade products.",
        "TIP: Sub-Goal: Don't lose any customer.",
        "TIP: Sub-Goal: Try not to burn any product.",
        "TIP: Sub-Goal: Don't let anything go to trash.",
        "TIP: You will get 3 times the coins in Like & Dishes Goal.",
    };
    return kTips[world().random.Range(0, 8)];
}

// --- leaving the map

void TheLevelManager::BackButton() {
    playSound(buttonSound);
    showInterstitial();
    // Stores which restaurant the player came from before the load of ShopStage begins. Outside a
    // map scene the stored value is left alone.
    if (const RestaurantInfo* info = RestaurantOfScene(world().activeSceneName(), SceneKind::Map))
        pref::Write(world().prefs, pref::kShowShop, info->returnValue);
    StartRoutine(LoadingScreen("ShopStage"));
}

void TheLevelManager::GoToUpgrade() {
    // The upgrade hint is raised by burger levels only, so the donut and pizza versions have no
    // hint to put away.
    SetShown(tutPanel, false);
    playSound(buttonSound);
    StartRoutine(LoadingScreen(std::string(InfoOf(Restaurant::Burger).upgradeScene)));
}

void TheLevelManager::GoToDonutUpgrade() {
    playSound(buttonSound);
    StartRoutine(LoadingScreen(std::string(InfoOf(Restaurant::Donut).upgradeScene)));
}

void TheLevelManager::GoToPizzaUpgrade() {
    playSound(buttonSound);
    StartRoutine(LoadingScreen(std::string(InfoOf(Restaurant::Pizza).upgradeScene)));
}

void TheLevelManager::BoostButton() {
    playSound(buttonSound);
    StartRoutine(LoadingScreen("BoostShop"));
    // The shop's BackButton looks this value up; without it the player would return to the map
    // recorded on an earlier visit.
    TheBoostManager::RecordMapToReturnTo(world().activeSceneName());
}

// Unlocks nothing by itself: it leaves a stored mark and goes to ShopStage. UnlockPizzaMode works
// the same way with its own key.
void TheLevelManager::UnlockDonutMode() {
    pref::Write(world().prefs, pref::kLetsUnlockDonut, 1);
    StartRoutine(LoadingScreen("ShopStage"));
}

void TheLevelManager::UnlockPizzaMode() {
    pref::Write(world().prefs, pref::kLetsUnlockPizza, 1);
    StartRoutine(LoadingScreen("ShopStage"));
}

// --- gem bonus and rating

void TheLevelManager::BonusGem() {
    SetShown(bonusGemPanel, true);
    pref::Write(world().prefs, pref::kTotalGems, SaturatingAdd(pref::Read(world().prefs, pref::kTotalGems), 2));
}

void TheLevelManager::BonusGemOK() {
    SetShown(bonusGemPanel, false);
    SetText(totalGems, std::to_string(pref::Read(world().prefs, pref::kTotalGems)));
}

void TheLevelManager::RateNow() {
    SetShown(rateusPanel, false);
    world().services.platform->OpenURL(storeLink);
    // The stored answer is -1 here and 1 in RateLater, so the two can be told apart later.
    pref::Write(world().prefs, pref::kRateUs, -1);
}

void TheLevelManager::RateLater() {
    playSound(panelPopup_OUT, kPanelVolume);
    pref::Write(world().prefs, pref::kRateUs, 1);
    // As with the level panel, this only starts the closing animation; RateLaterEvent does the
    // hiding.
    if (rateusPanelAnim) rateusPanelAnim->Play("RateUsOut");
}

void TheLevelManager::RateLaterEvent() { SetShown(rateusPanel, false); }

// --- the upgrade hint

void TheLevelManager::TutorialUpgrade() { StartRoutine(showUpgradeHint()); }

engine::Routine TheLevelManager::showUpgradeHint() {
    // Call starts this routine just before it opens the level panel, so the hint comes up about a
    // third of a second after the panel.
    co_await engine::Wait(0.35);
    SetShown(tutPanel, true);
}

bool TheLevelManager::Call(std::string_view method, const engine::Arg& arg) {
    // Level names are tried first because they are parsed, not listed in the table below. A name
    // that is not a level falls through to the ordinary methods.
    if (const std::optional<LevelPick> pick = ParseLevelOperation(method)) {
        // UpgradeHintStep is asked last, so it runs for burger levels 3 to 6 alone and not for
        // other picks.
        if (pick->map == Restaurant::Burger && pick->level >= 3 && pick->level <= 6 &&
            UpgradeHintStep(world().prefs, pick->level))
            TutorialUpgrade();
        // The record has to be written before the panel opens, as OpenLevelMenu shows the current
        // level, goals and targets. A pick that parses must also have a row in the level table,
        // because the row is dereferenced directly.
        WriteLevelRecord(*FindLevelRow(pick->map, pick->level));
        OpenLevelMenu();
        return true;
    }
    static constexpr engine::Method<TheLevelManager> kMethods[] = {
        {"OpenLevelMenu", &TheLevelManager::OpenLevelMenu},
        {"CancelLevelMenu", &TheLevelManager::CancelLevelMenu},
        {"LevelCancelEvent", &TheLevelManager::LevelCancelEvent},
        {"PlayLevel", &TheLevelManager::PlayLevel},
        {"PlayDonutLevel", &TheLevelManager::PlayDonutLevel},
        {"PlayPizzaLevel", &TheLevelManager::PlayPizzaLevel},
        {"BackButton", &TheLevelManager::BackButton},
        {"GoToUpgrade", &TheLevelManager::GoToUpgrade},
        {"GoToDonutUpgrade", &TheLevelManager::GoToDonutUpgrade},
        {"GoToPizzaUpgrade", &TheLevelManager::GoToPizzaUpgrade},
        {"BoostButton", &TheLevelManager::BoostButton},
        {"UnlockDonutMode", &TheLevelManager::UnlockDonutMode},
        {"UnlockPizzaMode", &TheLevelManager::UnlockPizzaMode},
        {"BonusGem", &TheLevelManager::BonusGem},
        {"BonusGemOK", &TheLevelManager::BonusGemOK},
        {"RateNow", &TheLevelManager::RateNow},
        {"RateLater", &TheLevelManager::RateLater},
        {"RateLaterEvent", &TheLevelManager::RateLaterEvent},
        {"RateUs", &TheLevelManager::RateUs},
        {"TutorialUpgrade", &TheLevelManager::TutorialUpgrade},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void TheLevelManager::ArtNames(engine::ArtNameSink& out) const {
    // These are the clips that playSound is given in this class; a new clip member belongs in this
    // list too.
    for (const std::string* clip : {&panelPopup_IN, &panelPopup_OUT, &buttonSound}) out.Clip(*clip);
}

}  // namespace game
