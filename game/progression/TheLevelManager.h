#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/common/SessionState.h"

namespace game {

// The level map of a restaurant ("Level", "LevelDonut", "PizzaLevel"; each step picks its
// restaurant by the scene's name). Its static fields are the level record: written when a
// level is chosen, read by the play scene, never stored and never cleared, so a retry plays
// the same level again.
class TheLevelManager : public engine::Behaviour<TheLevelManager> {
public:
    // The state that outlives a scene, reached here under its own names (SessionState.h).
    static inline int& currentLevel = Session().currentLevel;
    static inline int& _mainGoals_ID = Session()._mainGoals_ID;       // 1 coins, 2 likes, 3 dishes
    static inline float& targetCoins = Session().targetCoins;
    static inline float& targetLikes = Session().targetLikes;
    static inline float& targetDishes = Session().targetDishes;
    static inline int& _levelCondition_ID = Session()._levelCondition_ID;  // 1 countdown, 2 fixed customer count
    static inline float& _CountdownTime = Session()._CountdownTime;    // seconds
    static inline int& _targetCustomers = Session()._targetCustomers;
    static inline float& customerWaitTime = Session().customerWaitTime;  // seconds of patience
    static inline int& _subGoals_ID = Session()._subGoals_ID;        // 0 none, 1 nothing to the trash, 2 no customer lost, 3 nothing burnt

    // Scene data. Element k of `levelButtons` is level k + 1's button.
    std::vector<engine::CompRef<engine::Button>> levelButtons;
    engine::CompRef<engine::Text> totalCoins;
    engine::CompRef<engine::Text> totalGems;
    engine::ObjRef levelMenuPanel;
    engine::CompRef<engine::Animator> levelPanelAnim;  // taken when the map is created
    engine::CompRef<engine::Text> levelNumberText;
    engine::CompRef<engine::Text> mainGoalText;
    std::vector<engine::ObjRef> mainGoalIcon;  // coins, likes, dishes
    std::vector<engine::ObjRef> subGoalIcon;   // nothing to the trash, no customer lost, nothing burnt
    engine::ObjRef donutShopUnlocked;
    engine::ObjRef pizzaShopUnlocked;
    engine::ObjRef bonusGemPanel;
    engine::ObjRef rateusPanel;
    engine::CompRef<engine::Animator> rateusPanelAnim;  // taken when the map is created
    engine::ObjRef tutPanel;                            // the upgrade hint
    engine::CompRef<engine::ScrollView> scrollSlider;   // holds the level buttons
    engine::CompRef<engine::Image> loadingBar;          // its parent is the loading panel
    engine::AsyncOperation asyncOperation;              // the scene load in progress
    engine::CompRef<engine::Text> tipText;
    std::string panelPopup_IN = "PanelPopupIn";
    std::string panelPopup_OUT = "PanelPopupOut";
    std::string buttonSound = "ButtonSound";
    engine::CompRef<engine::AudioSource> audiosource;  // on the object tagged "LevelController"
    int currentOpenLevel = 0;                          // the unlock key as read at creation
    std::string storeLink;                             // the game's own store page, from the build

    void Awake() override;
    void Start() override;
    void Update() override;
    // Answers the 150 level operations ("Level001", "DLevel001", "PLevel001", ...) and the
    // map's buttons and animation events.
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void ArtNames(engine::ArtNameSink& out) const override;

    void OpenLevelMenu();
    void CancelLevelMenu();
    void LevelCancelEvent();
    void PlayLevel();
    void PlayDonutLevel();
    void PlayPizzaLevel();
    void BackButton();
    void GoToUpgrade();
    void GoToDonutUpgrade();
    void GoToPizzaUpgrade();
    void BoostButton();
    void UnlockDonutMode();
    void UnlockPizzaMode();
    void BonusGem();
    void BonusGemOK();
    void RateNow();
    void RateLater();
    void RateLaterEvent();
    void RateUs() {}
    std::string TipGenerator();
    // Shows the upgrade hint panel 0.35 s of game time from now.
    void TutorialUpgrade();
    engine::Routine LoadingScreen(std::string level);

private:
    engine::Routine showUpgradeHint();
    void playSound(const std::string& clip, float volume = 1) const;
    void showInterstitial() const;
    void play(std::string_view scene);
};

}  // namespace game
