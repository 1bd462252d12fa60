// The level's ends (won, lost, the continue for gems, broken rules), the pause, the retry
// and the way back to the map.
#include <string>

#include "engine/core/World.h"
#include "game/common/Counters.h"
#include "game/common/GoalText.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"
#include "game/common/SceneSetters.h"
#include "game/progression/TheLevelManager.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TapGates.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"
#include "game/progression/AdsManager.h"

namespace game {

namespace {

constexpr int kContinueGems = 3;

// What winning stores, and where the map is: the restaurant of the play scene.
const RestaurantInfo* restaurantOf(std::string_view scene) { return RestaurantOfScene(scene, SceneKind::Play); }

}  // namespace

// --- shared steps

void TheMainUISystem::showProcessBars(bool on) const {
    SetShown(processBars, on);
    SetShown(drinkProcessBars, on);
}

void TheMainUISystem::stopGame() {
    showProcessBars(false);
    if (GameSoundController* s = sound()) s->PauseMusic();
    world().time.timeScale = 0;
    isPause = true;
}

void TheMainUISystem::bankCoins(bool& once) {
    if (once) return;
    totalCurrentScore += currentCoins;
    pref::Write(world().prefs, pref::kTotalCoins, totalCurrentScore);
    once = true;
}

void TheMainUISystem::showAd() const {
    if (AdsManager* ads = AdsManager::Find(world())) ads->ShowVideoOrNetworkAd();
}

void TheMainUISystem::tutorialOff() const {
    // Hides a tutorial panel that is showing; quiet when the controller has none.
    if (TheGameController* gc = game()) gc->Call("GameTutOff", {});
}

void TheMainUISystem::storeUnlock() {
    const RestaurantInfo* r = restaurantOf(world().activeSceneName());
    if (!r) return;
    engine::PreferenceStore& prefs = world().prefs;
    const int level = TheLevelManager::currentLevel;
    if (level < pref::Read(prefs, r->unlockKey)) return;  // an older level replayed
    // Winning the last level marks the restaurant done; the unlock never passes the last level.
    if (pref::Read(prefs, r->unlockKey) >= r->levels || level >= r->levels) {
        pref::Write(prefs, r->unlockKey, r->levels);
        pref::Write(prefs, r->stageKey, pref::kDone);
    } else {
        pref::Write(prefs, r->unlockKey, level + 1);
    }
}

// --- the ends

void TheMainUISystem::GameOverWon() {
    if (levelOver_ && !won_) return;  // already lost: the result stands
    levelOver_ = won_ = true;
    if (!tempbool1) {
        if (GameSoundController* s = sound()) s->LevelSuccessSound();
        tempbool1 = true;
    }
    storeUnlock();
    stopGame();
    for (const auto& offer : gameoverBoostChancePanel) SetShown(offer, false);
    SetShown(gameoverWonPanel, true);
    SetText(GOW_totalCoinsEarned, GoalText(currentCoins));
    bankCoins(tempbool);
    tutorialOff();
}

void TheMainUISystem::GameoverBoostChance() {
    if (levelOver_ || tempChance) return;
    int shown = -1;
    if (_levelCondition_ID == kConditionCustomers) shown = 0;
    if (_levelCondition_ID == kConditionCountdown) shown = 1;
    // A level of no known kind has no offer to show: stopping the game would leave it frozen.
    if (shown < 0 || gameoverBoostChancePanel.size() < 2) return;
    stopGame();
    tempChance = true;
    SetShown(gameoverBoostChancePanel[static_cast<std::size_t>(shown)], true);
    SetShown(gameoverBoostChancePanel[static_cast<std::size_t>(1 - shown)], false);
    // The offer's gem count: the fourth child of its first child.
    if (engine::GameObject* offer = gameoverBoostChancePanel[static_cast<std::size_t>(shown)].get())
        if (engine::GameObject* card = offer->transform.GetChild(0))
            if (engine::GameObject* label = card->transform.GetChild(3))
                if (auto* text = label->GetComponent<engine::Text>())
                    text->text = std::to_string(pref::Read(world().prefs, pref::kTotalGems));
}

void TheMainUISystem::BoostOK() {
    if (levelOver_ || !tempChance) return;  // nothing is offered: nothing to buy
    engine::PreferenceStore& prefs = world().prefs;
    if (pref::Read(prefs, pref::kTotalGems) < kContinueGems) return;
    if (_levelCondition_ID == kConditionCustomers) {
        _targetCustomers = 3;
        tempTargetCustomers = 3;
        if (TheGameController* gc = game()) gc->canCreateNewCustomer = true;
        customersCount = 0;
        SetText(targetCustomers_Txt, "3");
    } else if (_levelCondition_ID == kConditionCountdown) {
        _CountdownTime = 30;
    } else {
        return;
    }
    pref::Write(prefs, pref::kTotalGems, pref::Read(prefs, pref::kTotalGems) - kContinueGems);
    for (const auto& offer : gameoverBoostChancePanel) SetShown(offer, false);
    // The music stays muted for the rest of the level.
    world().time.timeScale = 1;
    isPause = false;
    showProcessBars(true);
    tempChance = false;
}

void TheMainUISystem::BoostCancel() {
    for (const auto& offer : gameoverBoostChancePanel) SetShown(offer, false);
    // tempChance stays set, so the countdown cannot bring the offer back.
    GameOverLost();
}

void TheMainUISystem::GameOverLost() {
    if (levelOver_ && won_) return;  // already won: the result stands
    levelOver_ = true;
    won_ = false;
    if (!tempBool1) {
        if (GameSoundController* s = sound()) s->LevelFailSound();
        tempBool1 = true;
    }
    stopGame();
    for (const auto& offer : gameoverBoostChancePanel) SetShown(offer, false);
    SetShown(gameoverLostPanel, true);
    SetText(GOL_currentGoalScore, GoalText(currentScore));
    if (targetGoals_Txt) SetText(GOL_targetGoalScore, targetGoals_Txt->text);
    SetText(GOL_totalCoinsEarned, GoalText(currentCoins));
    bankCoins(tempBool);
    if (GOL_progressSlider) GOL_progressSlider->SetValue(currentScore);
    // A target label without a number counts as not reached.
    const auto target = targetGoals_Txt ? ParseGoalText(targetGoals_Txt->text) : std::nullopt;
    const bool reached = target && currentScore >= *target;
    SetShown(GOL_TickCross[0], reached);
    SetShown(GOL_TickCross[1], !reached);
    MainGoalUI();
    GoalIcons();
    tutorialOff();
}

void TheMainUISystem::GoalIcons() {
    if (_mainGoals_ID >= kGoalCoins && _mainGoals_ID <= kGoalDishes) SetShown(GOL_GoalIcon[static_cast<std::size_t>(_mainGoals_ID - 1)], true);
}

// The callers test the level's sub-goal; once the level is over a breach changes nothing.
void TheMainUISystem::TrashLose() {
    if (levelOver_) return;
    SetShown(GOL_subGoals[0], true);
    GameOverLost();
}

void TheMainUISystem::CustomerLose() {
    if (levelOver_) return;
    SetShown(GOL_subGoals[1], true);
    GameOverLost();
}

void TheMainUISystem::FireLose() {
    if (levelOver_) return;
    SetShown(GOL_subGoals[2], true);
    GameOverLost();
}

// --- pause

void TheMainUISystem::PauseButton() {
    engine::World& w = world();
    // Already paused, the level over or the continue offer up: a resume would restart a game
    // that must stay stopped. A walkthrough step that froze the game to wait for a tap may
    // be paused; resuming then lets the game run while the step keeps waiting for its tap.
    if (isPause || levelOver_ || tempChance) return;
    // The burger tutorials drive the game tap by tap and refuse the pause while they run.
    if (TapRefused(w, TapGate::PauseButton)) return;
    w.time.timeScale = 0;
    isPause = true;
    showAd();
    showProcessBars(false);
    if (GameSoundController* s = sound()) {
        s->PauseMusic();
        s->PanelPopupOUTSound();
    }
    SetShown(pausePanel, true);
    SetText(level_Txt, "Level No " + std::to_string(TheLevelManager::currentLevel));
    tutorialOff();
}

void TheMainUISystem::ResumeButton() {
    if (GameSoundController* s = sound()) {
        s->UnPauseMusic();
        s->PanelPopupINSound();
    }
    // The game stays frozen until the closing animation ends; without one, resume at once.
    if (pausePanelAnim)
        pausePanelAnim->Play("PausePanel_OUT");
    else
        PausePanel_Event();
}

void TheMainUISystem::PausePanel_Event() {
    SetShown(pausePanel, false);
    if (levelOver_ || tempChance) return;  // an ended level stays stopped
    world().time.timeScale = 1;
    isPause = false;
    showProcessBars(true);
}

// --- leaving

void TheMainUISystem::retry(std::string_view scene) {
    if (GameSoundController* s = sound()) s->ButtonClicked();
    showAd();
    engine::PreferenceStore& prefs = world().prefs;
    pref::Write(prefs, pref::kAdsOccurrence, SaturatingAdd(pref::Read(prefs, pref::kAdsOccurrence), 1));
    SetShown(pausePanel, false);
    SetShown(gameoverLostPanel, false);
    world().LoadScene(scene);
}

void TheMainUISystem::ReplyButton() { retry(InfoOf(Restaurant::Burger).playScene); }
void TheMainUISystem::ReplyDonutButton() { retry(InfoOf(Restaurant::Donut).playScene); }
void TheMainUISystem::ReplyPizzaButton() { retry(InfoOf(Restaurant::Pizza).playScene); }

void TheMainUISystem::MapButton() {
    showAd();
    engine::PreferenceStore& prefs = world().prefs;
    pref::Write(prefs, pref::kAdsOccurrence, SaturatingAdd(pref::Read(prefs, pref::kAdsOccurrence), 1));
    if (const RestaurantInfo* r = restaurantOf(world().activeSceneName())) world().LoadScene(r->mapScene);
}

}  // namespace game
