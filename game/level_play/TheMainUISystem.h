#pragma once
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Animation.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/SessionState.h"

namespace game {

class TheGameController;
class GameSoundController;

// The level's interface and referee: copies the level record, spends the chosen boosts,
// runs the countdown and the customer count, keeps the score, and ends the level won or
// lost (with the continue for gems), pauses, retries and goes back to the map.
//
// Kitchen stations credit a served dish through CreditDish, or through the counters below.
class TheMainUISystem : public engine::Behaviour<TheMainUISystem> {
public:
    TheMainUISystem() { updateSlot = -1; }  // runs before the spawn step every frame

    // --- score
    int customersCount = 0;  // customers spawned on this level
    float currentCoins = 0;
    float currentLikes = 0;
    float currentDishes = 0;
    int tempTargetCustomers = 0;  // customers still to leave on a customer-count level
    bool targetMeet = false;      // the main goal is reached; never set back within a level

    // --- interface objects (scene data)
    engine::ObjRef pausePanel, gameoverLostPanel, gameoverWonPanel;
    std::array<engine::ObjRef, 2> gameoverBoostChancePanel;  // [0] more customers, [1] more time
    std::array<engine::ObjRef, 2> levelCondition;            // [0] countdown, [1] customer count
    std::array<engine::ObjRef, 3> mainGoals;                 // [0] coins, [1] likes, [2] dishes
    std::array<engine::ObjRef, 4> subGoals;                  // [0] none, [1] no trash, [2] no customer lost, [3] nothing burnt
    std::array<engine::ObjRef, 3> GOL_subGoals;              // lost panel: [0] trash, [1] customer lost, [2] burnt
    engine::CompRef<engine::Slider> progressSlider;
    engine::CompRef<engine::Slider> GOL_progressSlider;
    std::array<engine::ObjRef, 2> GOL_TickCross;  // [0] tick, [1] cross
    std::array<engine::ObjRef, 3> GOL_GoalIcon;   // by main goal
    engine::ObjRef processBars, drinkProcessBars;
    engine::CompRef<engine::Text> currentGoals_Txt, targetGoals_Txt, targetCustomers_Txt, timer_Txt;
    engine::CompRef<engine::Text> GOL_totalCoinsEarned, GOL_targetGoalScore, GOL_currentGoalScore,
        GOW_totalCoinsEarned;
    engine::CompRef<engine::Text> level_Txt, lolipop_Txt;

    // --- copies of the level record; a continue changes these, never the record
    int _levelCondition_ID = 0, _subGoals_ID = 0, _mainGoals_ID = 0;
    float _CountdownTime = 0;  // seconds left, counted down here
    int _targetCustomers = 0;  // customers to spawn
    float targetCoins = 0, targetLikes = 0, targetDishes = 0;

    float prevCurrentScore = 0.001f;  // what the progress bar shows
    float currentScore = 0;           // progress toward the main goal
    float totalCurrentScore = 0;      // the stored coin total, banked at the level end
    engine::ObjRef gameController;
    engine::ObjRef soundController;
    engine::CompRef<engine::Animator> pausePanelAnim;
    static inline bool& isPause = Session().isPause;  // paused or ended: the kitchen ignores taps
    bool tempChance = false;             // the continue offer is up
    engine::ObjRef discoBall, tableLights, stereoMusic;
    bool tempBool = false, tempBool1 = false;  // lost: coins banked, fail sound played
    bool tempbool = false, tempbool1 = false;  // won: coins banked, success sound played

    // --- life cycle
    void Awake() override;      // creation step
    void Start() override;      // start step
    void Update() override;     // per-frame step
    void OnDisable() override;  // disable step
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;

    // --- goals and scoring
    void Init();
    void LevelTargetInit();
    void CountDownTimer();
    void CountCustomers();
    void TargetCustomerUI();
    void MainGoalUI();
    void CoinCounter(int coin, bool isGoal);
    void LikesCount(bool value);
    void DishesCount(int value);
    // A served dish or drink worth `value` coins plus a `tip`, credited by the level's main
    // goal (coins: as coins and score; likes and dishes: double coins, dishes count one),
    // then shown. The one call a delivering station needs.
    void CreditDish(int value, int tip = 0);
    // A customer-count level has spawned its target; the spawn step tests it too.
    bool CustomerTargetSpawned() const;

    // --- level end, continue, pause and leaving
    void GameOverWon();
    void GameoverBoostChance();
    void GameOverLost();
    void GoalIcons();
    void TrashLose();
    void CustomerLose();
    void FireLose();
    void BoostOK();
    void BoostCancel();
    void PauseButton();
    void ResumeButton();
    void PausePanel_Event();
    void ReplyButton();
    void ReplyDonutButton();
    void ReplyPizzaButton();
    void MapButton();

    // Set by the first of GameOverWon or GameOverLost; the level's result is then final.
    bool levelOver() const { return levelOver_; }
    bool levelWon() const { return levelOver_ && won_; }

private:
    TheGameController* game() const;
    GameSoundController* sound() const;
    void stopGame();  // bars hidden, music muted, time scale 0, isPause
    void showProcessBars(bool on) const;
    void bankCoins(bool& once);
    void storeUnlock();
    void retry(std::string_view scene);
    void showAd() const;
    void tutorialOff() const;

    bool levelOver_ = false;
    bool won_ = false;
};

}  // namespace game
