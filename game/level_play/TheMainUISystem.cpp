/*
 * Keeps a level's score, countdown and customer count, and writes them to the level's texts,
 * panels and bars. Awake finds the two controllers and runs Init, which copies the level record
 * from TheLevelManager; Start then sets time running, and Update drives the countdown, the spawn
 * stop and the progress bar. A served dish enters through CreditDish, passes through the counters
 * into currentScore and targetMeet, and is shown by MainGoalUI. When the countdown runs out,
 * targetMeet decides between the win and the offer to continue. Other code can also reach the
 * methods by name through Call.
 */
#include "game/level_play/TheMainUISystem.h"

#include <nlohmann/json.hpp>

#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/common/Counters.h"
#include "game/common/GoalText.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneSetters.h"
#include "game/progression/TheBoostActivator.h"
#include "game/progression/TheLevelManager.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TheGameController.h"

namespace game {

namespace {

// Shows entry `index` of a badge group and hides the others; an index outside the group
// leaves them all as the scene has them.
template <std::size_t N>
void showOnly(const std::array<engine::ObjRef, N>& group, int index) {
    // Returning before the loop is what keeps the scene's own state for an index outside the
    // group: without it no entry would match, and the loop would hide them all.
    if (index < 0 || index >= static_cast<int>(N)) return;
    for (std::size_t i = 0; i < N; ++i) SetShown(group[i], static_cast<int>(i) == index);
}

}  // namespace

void TheMainUISystem::References(engine::RefVisitor& v) {
    v(pausePanel), v(gameoverLostPanel), v(gameoverWonPanel);
    // Arrays are grouped by length because one loop can only run over pointers of a single type:
    // pairs here, triples next, and the four subGoals alone.
    for (auto* group : {&gameoverBoostChancePanel, &levelCondition, &GOL_TickCross})
        for (auto& r : *group) v(r);
    for (auto* group : {&mainGoals, &GOL_subGoals, &GOL_GoalIcon})
        for (auto& r : *group) v(r);
    for (auto& r : subGoals) v(r);
    v(progressSlider), v(GOL_progressSlider);
    v(processBars), v(drinkProcessBars);
    for (auto* t : {&currentGoals_Txt, &targetGoals_Txt, &targetCustomers_Txt, &timer_Txt, &GOL_totalCoinsEarned,
                    &GOL_targetGoalScore, &GOL_currentGoalScore, &GOW_totalCoinsEarned, &level_Txt, &lolipop_Txt})
        v(*t);
    v(gameController), v(soundController), v(pausePanelAnim);
    v(discoBall), v(tableLights), v(stereoMusic);
}

// The component is looked up on each call and may be null when the tagged object was not found or
// has gone, so callers test the result, as Update does.
TheGameController* TheMainUISystem::game() const {
    return gameController ? gameController->GetComponent<TheGameController>() : nullptr;
}

GameSoundController* TheMainUISystem::sound() const {
    return soundController ? soundController->GetComponent<GameSoundController>() : nullptr;
}

// --- life cycle

void TheMainUISystem::Awake() {
    engine::World& w = world();
    engine::GameObject* gc = w.FindWithTag("GameController");
    gameController = gc ? gc->ref() : engine::ObjRef{};
    engine::GameObject* snd = w.FindWithTag("GameSound");
    soundController = snd ? snd->ref() : engine::ObjRef{};
    // The animator is taken from the panel set in the scene; without a panel pausePanelAnim stays
    // as it was.
    if (engine::GameObject* panel = pausePanel.get()) pausePanelAnim = panel->GetComponentRef<engine::Animator>();
    Init();
}

// Runs from Init during Awake, so the record in TheLevelManager must be filled before this object
// is created. Later changes to that record do not reach the copies.
void TheMainUISystem::LevelTargetInit() {
    _levelCondition_ID = TheLevelManager::_levelCondition_ID;
    _subGoals_ID = TheLevelManager::_subGoals_ID;
    _mainGoals_ID = TheLevelManager::_mainGoals_ID;
    _CountdownTime = TheLevelManager::_CountdownTime;
    _targetCustomers = TheLevelManager::_targetCustomers;
    targetCoins = TheLevelManager::targetCoins;
    targetLikes = TheLevelManager::targetLikes;
    targetDishes = TheLevelManager::targetDishes;

    engine::PreferenceStore& prefs = world().prefs;
    SetText(lolipop_Txt, std::to_string(pref::Read(prefs, pref::kTotalLolipop)));

    // The boosts ticked on the map are paid for here, once per level start.
    if (TheBoostActivator::isRapidActive) {
        // The flag is only read here, not cleared; it stays set for the rest of the level until
        // OnDisable resets it.
        Log("RapidBoost");
        pref::Write(prefs, pref::kTotalRapidCook, SaturatingAdd(pref::Read(prefs, pref::kTotalRapidCook), -1));
    }
    if (TheBoostActivator::isStereoActive) {
        Log("Stero");
        SetShown(stereoMusic, true);
        pref::Write(prefs, pref::kTotalStereo, SaturatingAdd(pref::Read(prefs, pref::kTotalStereo), -1));
    }
    if (TheBoostActivator::isRockLightActive) {
        Log("RocknLight");
        SetShown(discoBall, true);
        SetShown(tableLights, true);
        pref::Write(prefs, pref::kTotalRockLight, SaturatingAdd(pref::Read(prefs, pref::kTotalRockLight), -1));
    }
}

// The copies must be made first, since every choice below depends on them. Condition and main goal
// ids count from 1 while their arrays count from 0, hence the subtraction: the customer condition,
// id 2, shows levelCondition[1].
void TheMainUISystem::Init() {
    LevelTargetInit();
    tempTargetCustomers = _targetCustomers;
    currentScore = 0;

    if (_levelCondition_ID == kConditionCountdown || _levelCondition_ID == kConditionCustomers) showOnly(levelCondition, _levelCondition_ID - 1);

    if (_mainGoals_ID >= kGoalCoins && _mainGoals_ID <= kGoalDishes) {
        showOnly(mainGoals, _mainGoals_ID - 1);
        // Both sliders get the target itself as their maximum, so they take raw scores: with a
        // target of 40 dishes, a value of 10 means ten dishes and needs no scaling.
        const float target = _mainGoals_ID == kGoalCoins ? targetCoins : _mainGoals_ID == kGoalLikes ? targetLikes : targetDishes;
        if (progressSlider) progressSlider->SetMaxValue(target);
        if (GOL_progressSlider) GOL_progressSlider->SetMaxValue(target);
        SetText(targetGoals_Txt, GoalText(target));
    }

    // Sub goal ids already start at 0, for none, so they index the array directly: id 2 shows the
    // entry for no customer lost.
    showOnly(subGoals, _subGoals_ID);
}

void TheMainUISystem::Start() {
    // A level end or a pause leaves the time scale at 0, and isPause lives in the session rather
    // than in this object, so both are reset here or the new level would start frozen.
    world().time.timeScale = 1;
    isPause = false;
    if (_levelCondition_ID == kConditionCustomers) SetText(targetCustomers_Txt, std::to_string(_targetCustomers));
    // Called once before the first Update so that the timer text is filled from the start; it also
    // takes one frame's time off the countdown.
    if (_levelCondition_ID == kConditionCountdown) CountDownTimer();
    totalCurrentScore = pref::Read(world().prefs, pref::kTotalCoins);
    showProcessBars(true);
}

void TheMainUISystem::Update() {
    // This must stay ahead of the spawn step in the frame: the test below clears
    // canCreateNewCustomer before another customer can be made. Update never sets that flag back
    // to true.
    if (_levelCondition_ID == kConditionCountdown) CountDownTimer();
    // Tested every frame, so it also undoes the spawn pause switching spawning back on.
    if (CustomerTargetSpawned())
        if (TheGameController* gc = game()) gc->canCreateNewCustomer = false;
    // The bar rises at 7 a second until it has just passed the score; it never falls.
    if (prevCurrentScore <= currentScore) {
        // With frames of 0.1 s a step is 0.7, so for a score of 1 the bar goes 0.001, 0.701, 1.401
        // and then rests. At score 0 the starting 0.001 is already past the score, and the bar
        // stays still.
        prevCurrentScore += 7 * world().time.deltaTime;
        if (progressSlider) progressSlider->SetValue(prevCurrentScore);
    }
}

// The flags are static and outlive the scene, and LevelTargetInit charges for whichever are set,
// so leaving one set would spend another boost at the next level start.
void TheMainUISystem::OnDisable() {
    // A chosen boost lasts for one level scene: a retry starts without it.
    TheBoostActivator::isRapidActive = false;
    TheBoostActivator::isRockLightActive = false;
    TheBoostActivator::isStereoActive = false;
}

// --- countdown and counters

void TheMainUISystem::CountDownTimer() {
    // Time is taken off whatever the level condition is; the condition is tested again below
    // because this method can also be called by name on other levels. At exactly 0 the level still
    // runs, and it ends once the value is negative.
    _CountdownTime -= world().time.deltaTime;
    SetText(timer_Txt, TimerText(_CountdownTime));
    // Both ends stop time, so this calls the same end again every frame its panel is up;
    // the ends guard their one-time effects.
    if (_levelCondition_ID == kConditionCountdown && _CountdownTime < 0) {
        // On a countdown level, reaching the goal early does not end play here: targetMeet is only
        // looked at when time is up.
        if (targetMeet)
            GameOverWon();
        else
            GameoverBoostChance();
    }
}

// Compares customers spawned, not customers served, so it turns true while the last ones are still
// in the restaurant. Raising _targetCustomers makes it false again.
bool TheMainUISystem::CustomerTargetSpawned() const {
    return _levelCondition_ID == kConditionCustomers && customersCount >= _targetCustomers;
}

void TheMainUISystem::CountCustomers() { customersCount += 1; }

// Counts down separately from customersCount: with a target of 10, all 10 spawned and 7 gone,
// spawning has stopped and the text shows 3.
void TheMainUISystem::TargetCustomerUI() {
    tempTargetCustomers -= 1;
    SetText(targetCustomers_Txt, std::to_string(tempTargetCustomers));
}

// Call it after the counters have changed. For a coin goal this is also where targetMeet is set,
// so CoinCounter alone never marks the goal reached; likes and dishes are judged in their own
// counters.
void TheMainUISystem::MainGoalUI() {
    switch (_mainGoals_ID) {
        case kGoalDishes: SetText(currentGoals_Txt, GoalText(currentDishes)); break;
        case kGoalLikes: SetText(currentGoals_Txt, GoalText(currentLikes)); break;
        case kGoalCoins:
            if (currentCoins >= targetCoins) targetMeet = true;
            SetText(currentGoals_Txt, GoalText(currentCoins));
            break;
        default: break;
    }
}

// With isGoal the coins are also the score. Otherwise they are doubled and currentScore is left
// alone, because it then holds likes or dishes: 15 coins add 30.
void TheMainUISystem::CoinCounter(int coin, bool isGoal) {
    if (isGoal) {
        currentCoins += static_cast<float>(coin);
        currentScore = currentCoins;
    } else {
        currentCoins += static_cast<float>(2 * coin);
    }
}

// A false value adds nothing and only repeats the target test. Neither this nor DishesCount looks
// at _mainGoals_ID, so picking the right counter is up to the caller.
void TheMainUISystem::LikesCount(bool value) {
    if (value) {
        currentLikes += 1;
        currentScore = currentLikes;
    }
    if (currentLikes >= targetLikes) targetMeet = true;
}

void TheMainUISystem::DishesCount(int value) {
    currentDishes += static_cast<float>(value);
    currentScore = currentDishes;
    if (currentDishes >= targetDishes) targetMeet = true;
}

// CreditDish(10, 2) gives 12 coins and 12 score on a coin goal, 24 coins on a likes goal, and 24
// coins plus one dish on a dishes goal. Likes themselves come only through LikesCount. MainGoalUI
// goes last so that it tests and shows the new totals.
void TheMainUISystem::CreditDish(int value, int tip) {
    const int v = value + tip;
    switch (_mainGoals_ID) {
        case kGoalCoins: CoinCounter(v, true); break;
        case kGoalLikes: CoinCounter(v, false); break;
        case kGoalDishes:
            CoinCounter(v, false);
            DishesCount(1);
            break;
        default: break;
    }
    MainGoalUI();
}

// --- calls by name

bool TheMainUISystem::Call(std::string_view method, const engine::Arg& arg) {
    // The tip's default is not part of a member pointer, so CreditDish is answered here.
    if (const int* value = std::get_if<int>(&arg); value && method == "CreditDish") return CreditDish(*value), true;
    // A method that is to be called by name needs an entry here. CreditDish has none, so a call to
    // it without an int argument falls through to this table and finds no match.
    static constexpr engine::Method<TheMainUISystem> kMethods[] = {
        {"LikesCount", &TheMainUISystem::LikesCount},
        {"DishesCount", &TheMainUISystem::DishesCount},
        {"CountCustomers", &TheMainUISystem::CountCustomers},
        {"TargetCustomerUI", &TheMainUISystem::TargetCustomerUI},
        {"MainGoalUI", &TheMainUISystem::MainGoalUI},
        {"CountDownTimer", &TheMainUISystem::CountDownTimer},
        {"GameOverWon", &TheMainUISystem::GameOverWon},
        {"GameoverBoostChance", &TheMainUISystem::GameoverBoostChance},
        {"GameOverLost", &TheMainUISystem::GameOverLost},
        {"GoalIcons", &TheMainUISystem::GoalIcons},
        {"TrashLose", &TheMainUISystem::TrashLose},
        {"CustomerLose", &TheMainUISystem::CustomerLose},
        {"FireLose", &TheMainUISystem::FireLose},
        {"BoostOK", &TheMainUISystem::BoostOK},
        {"BoostCancel", &TheMainUISystem::BoostCancel},
        {"PauseButton", &TheMainUISystem::PauseButton},
        {"ResumeButton", &TheMainUISystem::ResumeButton},
        {"PausePanel_Event", &TheMainUISystem::PausePanel_Event},
        {"ReplyButton", &TheMainUISystem::ReplyButton},
        {"ReplyDonutButton", &TheMainUISystem::ReplyDonutButton},
        {"ReplyPizzaButton", &TheMainUISystem::ReplyPizzaButton},
        {"MapButton", &TheMainUISystem::MapButton},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

// The countdown key is present only on countdown levels, and levelOver is an empty string while
// the level is undecided, so readers must allow for both.
void TheMainUISystem::Report(nlohmann::json& out) const {
    out["currentCoins"] = currentCoins;
    out["currentLikes"] = currentLikes;
    out["currentDishes"] = currentDishes;
    out["currentScore"] = currentScore;
    out["customersCount"] = customersCount;
    out["tempTargetCustomers"] = tempTargetCustomers;
    out["targetMeet"] = targetMeet;
    if (_levelCondition_ID == kConditionCountdown) out["countdown"] = _CountdownTime;
    out["isPause"] = isPause;
    out["offerUp"] = tempChance;
    out["levelOver"] = levelOver_ ? (won_ ? "won" : "lost") : "";
    auto shown = nlohmann::json::array();
    const std::pair<const char*, const engine::ObjRef*> panels[] = {
        {"pause", &pausePanel},
        {"won", &gameoverWonPanel},
        {"lost", &gameoverLostPanel},
        {"moreCustomersOffer", &gameoverBoostChancePanel[0]},
        {"moreTimeOffer", &gameoverBoostChancePanel[1]},
    };
    // Tested in the hierarchy, so a panel that is active itself but sits under an inactive parent
    // is not listed.
    for (const auto& [name, ref] : panels)
        if (const engine::GameObject* p = ref->get(); p && p->activeInHierarchy()) shown.push_back(name);
    out["panelsShown"] = shown;
}

}  // namespace game
