/*
 * Drives the level interface through whole scenes loaded by SceneFixture and checks its counters,
 * labels, progress bar, customer count and boosts. What a level plays for is held in static fields
 * of TheLevelManager, which a test fills before the load because the interface picks them up as
 * the level starts. Tests of pure counting go through frozenLevel(), which stops time so that no
 * customer or timer disturbs the numbers. The progress bar, customer and boost tests call load()
 * themselves and let time run.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level_play/TheGameController.h"
#include "support/SceneFixture.h"

namespace {

using game::TheLevelManager;
using game::TheMainUISystem;

class LevelGoals : public SceneFixture {
protected:
    // These play burger level 1 without its walkthrough, which would freeze the game.
    LevelGoals() { world.prefs.SetString("GameTutorial", "Done"); }
    // Looks the interface up by tag on each call, so it follows a reload and also finds an object
    // that has taken over the tag. Fetch it again after a load instead of keeping an older
    // reference.
    TheMainUISystem* ui() const { return findTagged<TheMainUISystem>("SystemController"); }
    // Starts the level and leaves the game frozen, so a test drives the counters alone.
    TheMainUISystem& frozenLevel(std::string_view scene = "BurgerGame") {
        load(scene);
        frames(1);
        world.time.timeScale = 0;
        frames(1);
        return *ui();
    }
};

// Each row is played on a freshly loaded level, once through CreditDish and once through the
// separate counters, and both ways must end in the same totals.
TEST_F(LevelGoals, EveryPathCreditsADishByTheMainGoal) {
    struct Case {
        int goal;
        int value, tip;
        float coins, score, dishes;
        const char* goalText;
    } cases[] = {
        {.goal = 1, .value = 5, .tip = 0, .coins = 5, .score = 5, .dishes = 0, .goalText = "5"},
        {.goal = 1, .value = 12, .tip = 2, .coins = 14, .score = 14, .dishes = 0, .goalText = "14"},
        {.goal = 2, .value = 5, .tip = 0, .coins = 10, .score = 0, .dishes = 0, .goalText = "0"},
        {.goal = 3, .value = 5, .tip = 0, .coins = 10, .score = 1, .dishes = 1, .goalText = "1"},
        {.goal = 3, .value = 4, .tip = 1, .coins = 10, .score = 1, .dishes = 1, .goalText = "1"},
        // An unknown goal credits nothing.
        {.goal = 7, .value = 5, .tip = 0, .coins = 0, .score = 0, .dishes = 0, .goalText = "0"},
    };
    for (const Case& c : cases) {
        // Plates and ovens: one call. Drink stations: the counters, as they call them.
        for (const bool drinkStation : {false, true}) {
            if (drinkStation && c.goal > 3) continue;  // the stations credit known goals only
            TheMainUISystem& s = frozenLevel();
            // Set on the running interface, after the load, so the row's goal decides how the
            // credit is split whatever goal the level started with.
            s._mainGoals_ID = c.goal;
            if (!drinkStation) {
                s.CreditDish(c.value, c.tip);
            } else {
                // The flag says whether the coins are also the score. A sum of 5 ends as 5 coins
                // and score 5 under goal 1, but as 10 coins and score 0 under goal 2; under goal 3
                // the score of 1 comes from DishesCount.
                s.CoinCounter(c.value + c.tip, c.goal == 1);
                if (c.goal == 3) s.DishesCount(1);
                s.MainGoalUI();
            }
            const std::string where = "goal " + std::to_string(c.goal) + (drinkStation ? " drink" : " dish");
            EXPECT_FLOAT_EQ(s.currentCoins, c.coins) << where;
            EXPECT_FLOAT_EQ(s.currentScore, c.score) << where;
            EXPECT_FLOAT_EQ(s.currentDishes, c.dishes) << where;
            EXPECT_EQ(text("CurrentGoalText"), c.goalText) << where;
        }
    }
}

TEST_F(LevelGoals, TheGoalIsMetExactlyAtItsTarget) {
    // Coins: set by the display that follows the credit, not by the credit itself.
    TheMainUISystem& coins = frozenLevel();
    // 95 coins must leave the goal open even after the display has run, and the next 5 make 100,
    // which must close it.
    coins.CoinCounter(95, true);
    coins.MainGoalUI();
    EXPECT_FALSE(coins.targetMeet);
    coins.CoinCounter(5, true);
    EXPECT_FALSE(coins.targetMeet);
    coins.MainGoalUI();
    EXPECT_TRUE(coins.targetMeet);

    TheLevelManager::_mainGoals_ID = 3;
    TheLevelManager::targetDishes = 10;
    TheMainUISystem& dishes = frozenLevel();
    // The target counts dishes, not their value: nine dishes at 3 are worth 27, well past 10, and
    // the goal must still be open.
    for (int i = 0; i < 9; ++i) dishes.CreditDish(3);
    EXPECT_FALSE(dishes.targetMeet);
    dishes.CreditDish(3);
    EXPECT_TRUE(dishes.targetMeet) << "the tenth dish meets a target of 10";

    TheLevelManager::_mainGoals_ID = 2;
    TheLevelManager::targetLikes = 2;
    TheMainUISystem& likes = frozenLevel();
    likes.LikesCount(true);
    likes.LikesCount(false);
    EXPECT_FLOAT_EQ(likes.currentLikes, 1);
    EXPECT_FALSE(likes.targetMeet);
    likes.LikesCount(true);
    EXPECT_TRUE(likes.targetMeet);
    // Cleared by hand so that only the next call can raise it again; that call must do so without
    // adding a like.
    likes.targetMeet = false;
    likes.LikesCount(false);
    EXPECT_TRUE(likes.targetMeet) << "a customer without a like still confirms a reached target";
    EXPECT_FLOAT_EQ(likes.currentLikes, 2);
}

TEST_F(LevelGoals, LabelsShowTheLevelInItsNumberFormats) {
    TheLevelManager::targetCoins = 150;
    frozenLevel();
    EXPECT_EQ(text("TargetGoalText"), "150");
    EXPECT_TRUE(shown("CoinsGoalBadge"));
    EXPECT_FALSE(shown("LikesGoalBadge"));
    EXPECT_TRUE(shown("CountdownBadge"));
    EXPECT_FALSE(shown("CustomersBadge"));
    EXPECT_TRUE(shown("SubGoalNone"));

    TheLevelManager::_mainGoals_ID = 2;
    // A fractional target shows that neither the label nor the slider's maximum is rounded to a
    // whole number.
    TheLevelManager::targetLikes = 12.5f;
    TheLevelManager::_levelCondition_ID = 2;
    TheLevelManager::_targetCustomers = 8;
    TheLevelManager::_subGoals_ID = 3;
    TheMainUISystem& s = frozenLevel("DonutGame");
    EXPECT_EQ(text("TargetGoalText"), "12.5");
    EXPECT_FLOAT_EQ(find<engine::Slider>("ProgressSlider")->maxValue, 12.5f);
    EXPECT_TRUE(shown("LikesGoalBadge"));
    EXPECT_FALSE(shown("CoinsGoalBadge"));
    EXPECT_TRUE(shown("CustomersBadge"));
    EXPECT_FALSE(shown("CountdownBadge"));
    EXPECT_TRUE(shown("SubGoalNothingBurnt"));
    EXPECT_FALSE(shown("SubGoalNone"));
    EXPECT_EQ(text("TargetCustomersText"), "8");
    // The call takes one customer off and rewrites the label, so 8 becomes 7; it is not a mere
    // refresh.
    s.TargetCustomerUI();
    EXPECT_EQ(text("TargetCustomersText"), "7");

    // The countdown: whole seconds, halves to the even one.
    TheLevelManager::_levelCondition_ID = 1;
    TheMainUISystem& t = frozenLevel();
    // 10.5 and 11.5 lie between two whole numbers and go to the even neighbours, 10 and 12. At 0.4
    // the label already reads 0 although time is left.
    const std::pair<float, const char*> timer[] = {{10.5f, "10"}, {11.5f, "12"}, {9.4f, "9"}, {0.4f, "0"}};
    for (const auto& [left, shows] : timer) {
        t._CountdownTime = left;
        t.CountDownTimer();  // frozen: no time passes
        EXPECT_EQ(text("TimerText"), shows) << left;
    }
}

TEST_F(LevelGoals, TheProgressBarCatchesUpAtSevenASecondAndNeverFalls) {
    // Loaded without the freeze, since the bar moves only as time passes.
    load("BurgerGame");
    frames(1);
    TheMainUISystem& s = *ui();
    const auto* bar = find<engine::Slider>("ProgressSlider");
    step(1);
    EXPECT_FLOAT_EQ(bar->value, 0) << "still before the first score";
    s.CreditDish(14);
    step(1);
    EXPECT_NEAR(bar->value, 7, 0.3);
    // At seven a second, 2.5 seconds would carry the bar to 17.5, so a value near 14 shows that it
    // stopped at the score. The tolerance of 0.3 leaves room for the last step: a thirtieth of a
    // second moves the bar about 0.23.
    step(1.5);
    EXPECT_NEAR(s.prevCurrentScore, 14, 0.3);
    const float top = bar->value;
    step(2);
    EXPECT_FLOAT_EQ(bar->value, top) << "it stops once it has just passed the score";
}

// Replaces the level interface by one whose per-frame step runs after the spawn step.
class LateInterface : public TheMainUISystem {
public:
    LateInterface() { updateSlot = 10; }
};

TEST_F(LevelGoals, ACustomerCountLevelSpawnsExactlyItsTargetUnderEitherFrameOrder) {
    for (const bool interfaceFirst : {true, false}) {
        TheLevelManager::_levelCondition_ID = 2;
        // Fewer customers than seats: a seat is free when the spawn pause ends.
        TheLevelManager::_targetCustomers = 3;
        TheLevelManager::customerWaitTime = 4;
        world.prefs.SetString("DonutGameTutorial", "Done");  // level 1 without its walkthrough
        // A scene registers its builder once, so each order gets its own restaurant.
        load(interfaceFirst ? "BurgerGame" : "DonutGame", [interfaceFirst](engine::World& w) {
            // A short spawn pause ends while every customer is still inside.
            w.Find("GameController")->GetComponent<game::TheGameController>()->delay = 1;
            if (interfaceFirst) return;
            // The old object is fetched before the new one of the same name exists. It then loses
            // its tag, so ui() returns the late interface, and is switched off, so the two do not
            // both count customers.
            engine::GameObject* first = w.Find("SystemController");
            first->tag = "Untagged";
            first->SetActive(false);
            engine::GameObject& late = w.CreateObject("SystemController");
            late.tag = "SystemController";
            late.AddComponent<LateInterface>();
        });
        TheMainUISystem& s = *ui();
        const std::string order = interfaceFirst ? "interface first" : "spawn step first";
        EXPECT_EQ(s.tempTargetCustomers, 3) << order;
        // Nobody is served here, so the level ends only when the customers have left by
        // themselves. The cap of 6000 frames turns a level that never ends into a failed check
        // instead of an endless loop.
        for (int i = 0; i < 30 * 200 && !s.tempChance; ++i) frames(1);
        EXPECT_TRUE(s.tempChance) << order << ": the last customer out ends the level";
        EXPECT_EQ(s.customersCount, 3) << order;
        EXPECT_EQ(s.tempTargetCustomers, 0) << order;
        EXPECT_FLOAT_EQ(world.time.timeScale, 0) << order;
    }
}

TEST_F(LevelGoals, ChosenBoostsArePaidOnceAndNotAgainOnRetry) {
    world.prefs.SetInt("TotalRapidCook", 2);
    world.prefs.SetInt("TotalStereo", 2);
    world.prefs.SetInt("TotalRockLight", 1);
    world.prefs.SetInt("TotalLolipop", 4);
    // The flags are static and must be set before the load, as the starting level takes one from
    // the stock of each chosen boost: 2 to 1, 2 to 1 and 1 to 0.
    game::TheBoostActivator::isRapidActive = true;
    game::TheBoostActivator::isStereoActive = true;
    game::TheBoostActivator::isRockLightActive = true;
    load("BurgerGame");
    frames(1);
    EXPECT_EQ(world.prefs.GetInt("TotalRapidCook", 0), 1);
    EXPECT_EQ(world.prefs.GetInt("TotalStereo", 0), 1);
    EXPECT_EQ(world.prefs.GetInt("TotalRockLight", 0), 0);
    // Whole lines are compared, so these spellings must match the logged text letter for letter.
    for (const char* line : {"RapidBoost", "Stero", "RocknLight"})
        EXPECT_NE(std::find(world.log.lines().begin(), world.log.lines().end(), line), world.log.lines().end())
            << line;
    EXPECT_TRUE(shown("StereoMusic"));
    EXPECT_TRUE(shown("DiscoBall"));
    EXPECT_TRUE(shown("TableLights"));
    EXPECT_EQ(text("LolipopCount"), "4");
    EXPECT_TRUE(game::TheBoostActivator::isStereoActive) << "the boosts act for the whole level";

    // Retrying loads the same scene again. The flags have to be cleared on the way, or the new
    // start would take a second boost and leave the stocks of 1 at 0.
    ui()->ReplyButton();
    frames(2);
    EXPECT_EQ(world.activeSceneName(), "BurgerGame");
    EXPECT_FALSE(game::TheBoostActivator::isRapidActive);
    EXPECT_FALSE(game::TheBoostActivator::isStereoActive);
    EXPECT_FALSE(game::TheBoostActivator::isRockLightActive);
    EXPECT_EQ(world.prefs.GetInt("TotalRapidCook", 0), 1);
    EXPECT_EQ(world.prefs.GetInt("TotalStereo", 0), 1);
    EXPECT_FALSE(shown("StereoMusic"));
}

}  // namespace
