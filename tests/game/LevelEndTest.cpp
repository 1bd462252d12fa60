/*
 * Drives a level to its end and checks what the player sees and what is stored: panels, texts,
 * coins, gems and the next unlocked level. Tests put the level's settings into TheLevelManager's
 * statics and the prefs, then load a scene, whose TheMainUISystem runs the level. The end is
 * reached either by letting frames pass or by calling that object's methods directly. Many cases
 * repeat an ending or mix two of them, since the result must be kept and banked once. The pause
 * tests share the same state, timeScale and the static isPause.
 */
#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Animation.h"
#include "engine/ui/Text.h"
#include "game/kitchen/ThePlateController.h"
#include "game/level_play/TheGameController.h"
#include "support/SceneFixture.h"

namespace {

using game::TheLevelManager;
using game::TheMainUISystem;

class LevelEnd : public SceneFixture {
protected:
    // These play burger level 1 without its walkthrough, which would freeze the game.
    LevelEnd() { world.prefs.SetString("GameTutorial", "Done"); }
    // Looks the object up at each call. Tests that load again must take a new reference
    // afterwards, as the loops below do.
    TheMainUISystem* ui() const { return findTagged<TheMainUISystem>("SystemController"); }
    // Needs a loaded scene with a "GameSound" object. The object's other components are skipped by
    // the cast, and one muted source is not enough.
    bool musicMuted() const {
        const auto* sound = world.Find("GameSound");
        const auto& sources = sound->components();
        int muted = 0;
        for (const auto& c : sources)
            if (const auto* a = dynamic_cast<const engine::AudioSource*>(c.get()); a && a->mute) ++muted;
        return muted >= 2;  // the level music and the boost music
    }
    // Runs until the countdown has ended the level (or offered the continue).
    void runOutTheClock() {
        // Gives up after 300 s of game time, 9000 frames, so a level that never ends fails the
        // caller's checks instead of hanging. A timeScale of 0 is the sign of the end.
        for (int i = 0; i < 30 * 300 && world.time.timeScale != 0; ++i) frames(1);
        frames(1);
    }
};

TEST_F(LevelEnd, WinningUnlocksTheNextLevelOrMarksTheRestaurantDone) {
    // The stored unlock moves when the level just won is the newest one: level 12 with 12 stored
    // gives 13, while level 5 with 12 stored stays at 12. Burger stops at 30, donut and pizza at
    // 60, and winning that last level stores "Done" under the restaurant's stage key.
    struct Case {
        const char* scene;
        int level, storedUnlock;
        int unlock;
        const char* done;
    } cases[] = {
        {.scene = "BurgerGame", .level = 1, .storedUnlock = 0, .unlock = 2, .done = ""},  // a new player
        {.scene = "BurgerGame", .level = 12, .storedUnlock = 12, .unlock = 13, .done = ""},
        // An older level replayed: only the coins change.
        {.scene = "BurgerGame", .level = 5, .storedUnlock = 12, .unlock = 12, .done = ""},
        {.scene = "BurgerGame", .level = 29, .storedUnlock = 29, .unlock = 30, .done = ""},
        {.scene = "BurgerGame", .level = 30, .storedUnlock = 30, .unlock = 30, .done = "Done"},
        // Never past the last level.
        {.scene = "BurgerGame", .level = 30, .storedUnlock = 29, .unlock = 30, .done = "Done"},
        {.scene = "DonutGame", .level = 59, .storedUnlock = 59, .unlock = 60, .done = ""},
        {.scene = "DonutGame", .level = 60, .storedUnlock = 60, .unlock = 60, .done = "Done"},
        {.scene = "PizzaGame", .level = 60, .storedUnlock = 60, .unlock = 60, .done = "Done"},
        {.scene = "PizzaGame", .level = 33, .storedUnlock = 33, .unlock = 34, .done = ""},
    };
    const std::pair<std::string, std::string> keys[] = {{"BurgerGame", "UnlockLevel"},
                                                        {"DonutGame", "UnlockDonutLevel"},
                                                        {"PizzaGame", "UnlockPizzaLevel"}};
    const std::pair<std::string, std::string> doneKeys[] = {
        {"BurgerGame", "BurgerStage"}, {"DonutGame", "DonutStage"}, {"PizzaGame", "PizzaStage"}};
    for (const Case& c : cases) {
        std::string unlockKey, doneKey;
        for (const auto& [s, k] : keys)
            if (s == c.scene) unlockKey = k;
        for (const auto& [s, k] : doneKeys)
            if (s == c.scene) doneKey = k;
        world.prefs.SetInt(unlockKey, c.storedUnlock);
        // All rows share one world. Without this reset the second burger level 30 row would find
        // the "Done" left by the first and pass without storing anything.
        world.prefs.SetString(doneKey, "");
        world.prefs.SetFloat("TotalCoins", 10);
        // Set before load, so that the level number is already there when the scene sets itself
        // up.
        TheLevelManager::currentLevel = c.level;
        load(c.scene);
        frames(1);
        TheMainUISystem& s = *ui();
        s.currentCoins = 25;
        s.targetMeet = true;
        // Three calls must bank once: 10 + 25 = 35 coins, where banking each time would give 85.
        for (int i = 0; i < 3; ++i) s.GameOverWon();  // as the countdown repeats it
        const std::string where = std::string(c.scene) + " level " + std::to_string(c.level);
        EXPECT_EQ(world.prefs.GetInt(unlockKey, -1), c.unlock) << where;
        EXPECT_EQ(world.prefs.GetString(doneKey, "?"), c.done) << where;
        EXPECT_FLOAT_EQ(world.prefs.GetFloat("TotalCoins", 0), 35) << where;
        EXPECT_TRUE(shown("GameOverWonPanel")) << where;
        EXPECT_EQ(text("WonCoinsText"), "25") << where;
    }
}

TEST_F(LevelEnd, ACountdownLevelLeftAloneOffersMoreTimeAndDecliningLosesIt) {
    TheLevelManager::_CountdownTime = 5;
    world.prefs.SetFloat("TotalCoins", 100);
    world.prefs.SetInt("TotalGems", 5);
    load("BurgerGame");
    frames(1);
    // With 37 of 100 the goal is missed, so the clock running out leads to the offer and not to
    // the won panel.
    ui()->CreditDish(37);  // short of the target of 100
    runOutTheClock();
    TheMainUISystem& s = *ui();
    EXPECT_FLOAT_EQ(world.time.timeScale, 0);
    EXPECT_TRUE(TheMainUISystem::isPause);
    EXPECT_TRUE(shown("MoreTimeOffer"));
    EXPECT_FALSE(shown("MoreCustomersOffer"));
    EXPECT_EQ(text("MoreTimeOfferGems"), "5");
    EXPECT_TRUE(musicMuted());

    ASSERT_TRUE(tap("MoreTimeOfferCancel"));
    // Leaves the ended level running for 30 frames. A repeated end would show the offer again or
    // bank the 37 coins twice, giving 174 instead of 137.
    frames(30);
    EXPECT_FALSE(shown("MoreTimeOffer")) << "the countdown does not bring the offer back";
    EXPECT_TRUE(shown("GameOverLostPanel"));
    EXPECT_TRUE(shown("LostCross"));
    EXPECT_FALSE(shown("LostTick"));
    EXPECT_TRUE(shown("LostCoinsIcon"));
    EXPECT_EQ(text("LostCurrentText"), "37");
    EXPECT_EQ(text("LostTargetText"), "100");
    EXPECT_EQ(text("LostCoinsText"), "37");
    EXPECT_FLOAT_EQ(world.prefs.GetFloat("TotalCoins", 0), 137) << "a lost level banks its coins, once";
    EXPECT_EQ(world.prefs.GetInt("TotalGems", 0), 5);
    EXPECT_TRUE(s.levelOver());
    EXPECT_FALSE(s.levelWon());
}

TEST_F(LevelEnd, AMetGoalEndsWonWhenTheClockRunsOutAndBanksOnce) {
    TheLevelManager::_CountdownTime = 3;
    TheLevelManager::currentLevel = 4;
    world.prefs.SetInt("UnlockLevel", 4);
    load("BurgerGame");
    frames(1);
    // Neither dish reaches 100 alone, but 60 + 45 = 105 does. targetMeet is read with no frame in
    // between, so CreditDish itself has to set it.
    ui()->CreditDish(60);
    ui()->CreditDish(45);
    EXPECT_TRUE(ui()->targetMeet);
    runOutTheClock();
    frames(60);  // the won event repeats every frame while its panel is up
    EXPECT_TRUE(shown("GameOverWonPanel"));
    EXPECT_FALSE(shown("MoreTimeOffer"));
    EXPECT_FLOAT_EQ(world.prefs.GetFloat("TotalCoins", 0), 105);
    EXPECT_EQ(world.prefs.GetInt("UnlockLevel", 0), 5);
    EXPECT_EQ(text("WonCoinsText"), "105");
}

TEST_F(LevelEnd, TheContinueCostsThreeGemsAndNeedsThem) {
    // More time: 30 s on the clock, the game running, the music still muted.
    TheLevelManager::_CountdownTime = 2;
    // Five gems pay for one continue at three gems and leave two, which is too few for the second
    // attempt below.
    world.prefs.SetInt("TotalGems", 5);
    load("BurgerGame");
    runOutTheClock();
    ASSERT_TRUE(tap("MoreTimeOfferOK"));
    TheMainUISystem& s = *ui();
    EXPECT_EQ(world.prefs.GetInt("TotalGems", 0), 2);
    // The tolerance allows for a little of the new time having already run by the time of the
    // check.
    EXPECT_NEAR(s._CountdownTime, 30, 0.1);
    EXPECT_FLOAT_EQ(world.time.timeScale, 1);
    EXPECT_FALSE(TheMainUISystem::isPause);
    EXPECT_FALSE(shown("MoreTimeOffer"));
    EXPECT_TRUE(musicMuted());

    // The next end offers again, but two gems buy nothing: the offer stays.
    step(31);
    // The 31 s just stepped outlast the 30 s bought, so the clock has run out a second time.
    EXPECT_TRUE(shown("MoreTimeOffer"));
    EXPECT_EQ(text("MoreTimeOfferGems"), "2");
    ASSERT_TRUE(tap("MoreTimeOfferOK"));
    frames(3);
    EXPECT_TRUE(shown("MoreTimeOffer"));
    EXPECT_EQ(world.prefs.GetInt("TotalGems", 0), 2);
    EXPECT_FLOAT_EQ(world.time.timeScale, 0);
}

TEST_F(LevelEnd, ACustomerCountLevelBuysThreeMoreCustomers) {
    // Makes this a level that ends by customer count instead of by the clock. Nobody is served
    // here, so the short wait time lets the two customers give up and leave quickly.
    TheLevelManager::_levelCondition_ID = 2;
    TheLevelManager::_targetCustomers = 2;
    TheLevelManager::customerWaitTime = 3;
    world.prefs.SetInt("TotalGems", 3);
    world.prefs.SetString("PizzaGameTutorial", "Done");  // the first-level walkthrough would freeze the game
    load("PizzaGame");
    TheMainUISystem& s = *ui();
    // tempChance turns true when the offer is made; the loop allows 120 s for that.
    for (int i = 0; i < 30 * 120 && !s.tempChance; ++i) frames(1);
    ASSERT_TRUE(shown("MoreCustomersOffer"));
    EXPECT_FALSE(shown("MoreTimeOffer"));
    EXPECT_EQ(text("MoreCustomersOfferGems"), "3");
    EXPECT_EQ(s.customersCount, 2);

    ASSERT_TRUE(tap("MoreCustomersOfferOK"));
    EXPECT_EQ(text("TargetCustomersText"), "3");
    EXPECT_EQ(world.prefs.GetInt("TotalGems", 0), 0);
    // Relies on the purchase having cleared tempChance, or the loop would end at once. The count
    // of 3 afterwards shows that customers are counted afresh, not as 2 + 3 = 5.
    for (int i = 0; i < 30 * 120 && !s.tempChance; ++i) frames(1);
    EXPECT_TRUE(s.tempChance) << "the three extra customers end the level again";
    EXPECT_EQ(s.customersCount, 3);
    EXPECT_EQ(text("TargetCustomersText"), "0");
}

TEST_F(LevelEnd, DecliningShowsATickOnlyWhenTheScoreReachesTheTargetText) {
    // Reaching the target exactly is enough, fractions included: 12.5 against "12.5" earns the
    // tick. A target that is no number, such as "abc", earns the cross whatever the score.
    struct Case {
        float score;
        const char* target;
        bool tick;
    } cases[] = {{40, "100", false}, {100, "100", true}, {12.5f, "12.5", true}, {5, "abc", false}, {5, "", false}};
    for (const Case& c : cases) {
        load("BurgerGame");
        frames(1);
        TheMainUISystem& s = *ui();
        s.currentScore = c.score;
        s.targetGoals_Txt->text = c.target;
        // Opens the offer and turns it down at once, which leads to the lost panel without waiting
        // for the clock.
        s.GameoverBoostChance();
        s.BoostCancel();
        EXPECT_EQ(shown("LostTick"), c.tick) << c.score << " against \"" << c.target << "\"";
        EXPECT_EQ(shown("LostCross"), !c.tick) << c.score << " against \"" << c.target << "\"";
        EXPECT_EQ(text("LostTargetText"), c.target);
    }
}

TEST_F(LevelEnd, ALevelOfNoKnownKindIsNotFrozenWithoutAnOffer) {
    load("BurgerGame");
    frames(1);
    TheMainUISystem& s = *ui();
    // Changed on the live object after set-up, to a kind that has no offer panel. Freezing the
    // game here would leave the player with nothing to tap.
    s._levelCondition_ID = 7;
    s.GameoverBoostChance();
    frames(1);
    EXPECT_EQ(world.time.timeScale, 1.0f);
    EXPECT_FALSE(s.tempChance);
}

TEST_F(LevelEnd, WonAndLostInOneFrameKeepTheFirstResultAndBankOnce) {
    // Runs both orders, because the first result must stand whichever it is. Each round ends with
    // a further call that tries to change it.
    for (const bool wonFirst : {true, false}) {
        TheLevelManager::_subGoals_ID = 2;
        world.prefs.SetFloat("TotalCoins", 0);
        // Reset for each round: the winning round leaves 2 here, and the losing round has to show
        // that 1 stays 1.
        world.prefs.SetInt("UnlockLevel", 1);
        load("BurgerGame");
        frames(1);
        TheMainUISystem& s = *ui();
        s.currentCoins = 40;
        s.targetMeet = true;
        if (wonFirst) {
            s.GameOverWon();
            s.CustomerLose();
            s.GameOverWon();
        } else {
            s.CustomerLose();
            s.GameOverWon();
            s.TrashLose();
        }
        frames(5);
        const char* order = wonFirst ? "won first" : "lost first";
        EXPECT_EQ(s.levelWon(), wonFirst) << order;
        EXPECT_EQ(shown("GameOverWonPanel"), wonFirst) << order;
        EXPECT_EQ(shown("GameOverLostPanel"), !wonFirst) << order;
        EXPECT_FALSE(shown("LostTrashMark")) << order << ": a breach after the end marks nothing";
        // Both results bank the 40 coins, a loss too; a second banking would show 80.
        EXPECT_FLOAT_EQ(world.prefs.GetFloat("TotalCoins", 0), 40) << order;
        EXPECT_EQ(world.prefs.GetInt("UnlockLevel", 0), wonFirst ? 2 : 1) << order;
        s.BoostOK();  // nothing is on offer after the end
        EXPECT_FLOAT_EQ(world.time.timeScale, 0) << order;
    }
}

TEST_F(LevelEnd, PauseWaitsForTheBurgerTutorialAndResumesAfterThePanelCloses) {
    // The burger first-level tutorial may be running: the button does nothing.
    world.prefs.SetString("GameTutorial", "");
    load("BurgerGame");
    frames(1);
    // tap() returns true when the button was hit, even if the game then ignores it. The checks on
    // the panel and timeScale tell whether it acted.
    ASSERT_TRUE(tap("PauseButton"));
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_FLOAT_EQ(world.time.timeScale, 1);

    world.prefs.SetString("GameTutorial", "Done");
    world.prefs.SetString("GameTutorial_C", "Active");
    ASSERT_TRUE(tap("PauseButton"));
    EXPECT_FALSE(shown("PausePanel")) << "a hint may still be running";

    world.prefs.SetString("GameTutorial_C", "Done");
    // Changed after the scene was loaded, yet the panel shows "Level No 7": the number is read
    // when the pause opens.
    TheLevelManager::currentLevel = 7;
    ASSERT_TRUE(tap("PauseButton"));
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_FLOAT_EQ(world.time.timeScale, 0);
    EXPECT_TRUE(TheMainUISystem::isPause);
    EXPECT_EQ(text("LevelText"), "Level No 7");
    EXPECT_FALSE(shown("ProcessBars"));
    EXPECT_TRUE(musicMuted());

    ASSERT_TRUE(tap("ResumeButton"));
    // Resume works in two stages. The music returns and the closing animation starts at once,
    // while isPause and timeScale change back when the panel has gone. The animation therefore has
    // to advance while timeScale is 0.
    EXPECT_EQ(find<engine::Animator>("PausePanel")->currentState(), "PausePanel_OUT");
    EXPECT_FALSE(musicMuted());
    EXPECT_TRUE(TheMainUISystem::isPause) << "still frozen while the panel closes";
    EXPECT_FLOAT_EQ(world.time.timeScale, 0);
    frames(10);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_FALSE(TheMainUISystem::isPause);
    EXPECT_FLOAT_EQ(world.time.timeScale, 1);
    EXPECT_TRUE(shown("ProcessBars"));

    // Other restaurants pause whatever the burger tutorial says.
    world.prefs.SetString("GameTutorial", "");
    load("DonutGame");
    frames(1);
    ASSERT_TRUE(tap("PauseButton"));
    EXPECT_TRUE(shown("PausePanel"));
}

// Resume closes the panel by its animation: its other buttons take no taps meanwhile, and a
// quick second tap on Resume does not land in the kitchen under it.
TEST_F(LevelEnd, AClosingPausePanelTakesNoTapsAndAQuickRepeatStaysOutOfTheKitchen) {
    load("BurgerGame");
    frames(1);
    world.CreateObject("LevelMarker");  // gone if the level reloads
    ASSERT_TRUE(tap("PauseButton"));
    // Lets the panel finish opening before Resume is tapped.
    frames(10);
    ASSERT_TRUE(tap("ResumeButton"));
    ASSERT_TRUE(tap("PauseRetryButton"));  // still drawn, closing
    frames(8);
    ASSERT_FALSE(shown("PausePanel"));
    ASSERT_TRUE(tap("Ingredient_Bun"));  // the second tap of a double tap on Resume
    EXPECT_FALSE(find<game::ThePlateController>("Plate01")->isBunFull);
    // Long enough for the brief block on kitchen taps to pass, and for a reload to have removed
    // the marker if Retry had acted.
    frames(30);
    EXPECT_NE(world.Find("LevelMarker"), nullptr) << "Retry acted while the panel closed";
    // The same tap now works, so the earlier one was held back just for a moment after the panel
    // closed.
    ASSERT_TRUE(tap("Ingredient_Bun"));
    EXPECT_TRUE(find<game::ThePlateController>("Plate01")->isBunFull);
}

TEST_F(LevelEnd, PauseCannotReopenAnEndedLevel) {
    world.prefs.SetString("GameTutorial", "Done");
    load("DonutGame");
    frames(1);
    ui()->GameOverLost();
    frames(1);
    tap("PauseButton");  // the lost panel's shade takes this one
    // Called directly because the shade keeps the tap above from reaching the button. PauseButton
    // itself must refuse once the level is over.
    ui()->PauseButton();
    EXPECT_FALSE(shown("PausePanel"));
    ui()->ResumeButton();
    // Longer than the 10 frames in which the pause test sees Resume finish, so a late unfreezing
    // would show.
    frames(15);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_TRUE(shown("GameOverLostPanel"));
    EXPECT_FLOAT_EQ(world.time.timeScale, 0);
    EXPECT_TRUE(TheMainUISystem::isPause);
}

TEST_F(LevelEnd, RetryReloadsTheLevelAndTheMapIsLoggedUntilItExists) {
    load("BurgerGame");
    frames(1);
    ui()->GameOverLost();
    ASSERT_TRUE(tap("LostMapButton"));
    frames(1);
    EXPECT_EQ(world.activeSceneName(), "BurgerGame");
    EXPECT_TRUE(logged("Scene 'Level' is not in the build; staying in 'BurgerGame'"));
    // The counter goes up even though the map could not be opened; Retry then takes it to 2.
    EXPECT_EQ(world.prefs.GetInt("AdsOccurrence", 0), 1);

    ASSERT_TRUE(tap("LostRetryButton"));
    frames(2);
    EXPECT_EQ(world.prefs.GetInt("AdsOccurrence", 0), 2);
    EXPECT_FALSE(shown("GameOverLostPanel"));
    EXPECT_FALSE(ui()->levelOver());
    EXPECT_FLOAT_EQ(world.time.timeScale, 1);
    // isPause is static and so outlives the reloaded scene's objects: starting the level again has
    // to clear it.
    EXPECT_FALSE(TheMainUISystem::isPause);
}

}  // namespace
