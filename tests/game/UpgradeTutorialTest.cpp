#include <string>

#include "game/UpgradeFixture.h"

namespace {

class UpgradeTutorial : public UpgradeFixture {
protected:
    void armed(float coins, int grillLevel = -1) {
        world.prefs.SetInt("UpgradeTut", 1);
        setCoins(coins);
        if (grillLevel >= 0) world.prefs.SetInt("01_BurgerFryer_Level", grillLevel);
    }
    bool backdropOn() const {
        const engine::GameObject* panel = world.Find("tutorialPanel");
        return panel && panel->GetComponent<engine::Image>()->enabled;
    }
    std::string chefText() const { return anyText("tutorialChefText"); }
    int key(const char* name) const { return world.prefs.GetInt(name, -1); }
};

// Armed, at least 300 coins and the grill at level 1 or lower; on the burger screen only.
TEST_F(UpgradeTutorial, StartsOnlyWhenArmedWithTheCoinsAndAFreshGrill) {
    const struct {
        const char* what;
        const char* scene;
        int upgradeTut;
        float coins;
        int grill;  // -1: never stored (the screen gives the base grill level 1)
        bool starts;
    } cases[] = {
        {"armed, 300 coins, new grill", "Upgrade", 1, 300, -1, true},
        {"armed, 299 coins", "Upgrade", 1, 299, -1, false},
        {"armed, grill at 1", "Upgrade", 1, 5000, 1, true},
        {"armed, grill at 2", "Upgrade", 1, 5000, 2, false},
        {"not armed", "Upgrade", 0, 5000, -1, false},
        {"done", "Upgrade", 2, 5000, -1, false},
        {"donut screen", "DonutUpgrade", 1, 5000, -1, false},
        {"pizza screen", "PizzaUpgrade", 1, 5000, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.prefs.Replace({});
        world.prefs.SetInt("UpgradeTut", c.upgradeTut);
        setCoins(c.coins);
        if (c.grill >= 0) world.prefs.SetInt("01_BurgerFryer_Level", c.grill);
        loadScreen(c.scene);
        EXPECT_EQ(shown("tutorialPanel"), c.starts);
        step(2.1);
        EXPECT_EQ(shown("tutorialGuide0"), c.starts);
        EXPECT_FALSE(shown("tutorialGuide1"));
    }
}

TEST_F(UpgradeTutorial, TheGuideMovesFromTheGrillToTheUpgradeButton) {
    armed(300);
    loadScreen("Upgrade");
    // The backdrop first covers the screen: a tap on the grill lands on it.
    EXPECT_TRUE(backdropOn());
    ASSERT_TRUE(tap("01_BurgerFryer"));
    EXPECT_FALSE(shown("confirmPanel"));
    step(1.5);
    EXPECT_FALSE(backdropOn());
    EXPECT_TRUE(shown("tutorialGuide0"));
    EXPECT_NE(chefText(), " TAP \n to upgrade the item!");
    step(0.5);
    EXPECT_EQ(chefText(), " TAP \n to upgrade the item!");
    EXPECT_EQ(key("UTP"), -1);  // never written yet

    // With the backdrop off the grill answers; the open panel moves the guide on.
    ASSERT_TRUE(tap("01_BurgerFryer"));
    EXPECT_TRUE(shown("confirmPanel"));
    EXPECT_EQ(key("UTP"), 2);  // 1 when the panel opened, 2 in the same frame's guide switch
    EXPECT_FALSE(shown("tutorialChef"));
    EXPECT_FALSE(shown("tutorialGuide0"));
    EXPECT_TRUE(shown("tutorialGuide1"));
}

TEST_F(UpgradeTutorial, TheFirstUpgradeClosesIt) {
    armed(300);
    loadScreen("Upgrade");
    step(2);
    ASSERT_TRUE(tap("01_BurgerFryer"));
    ASSERT_TRUE(tap("UpgradeConfirm_Yes"));
    EXPECT_EQ(level("01_BurgerFryer"), 2);
    EXPECT_FALSE(shown("tutorialGuide1"));
    frames(1);
    EXPECT_EQ(key("UpgradeTut"), 2);
    EXPECT_FALSE(backdropOn());
    ASSERT_TRUE(shown("tutorialGuide0"));
    EXPECT_FALSE(find<engine::Image>("tutorialGuide0")->enabled);
    EXPECT_FALSE(shown("tutorialGuide0Hand"));
    step(0.5);
    EXPECT_TRUE(backdropOn());
    EXPECT_TRUE(shown("tutorialChef"));
    EXPECT_EQ(chefText(), " Fantastic!\n Now continue & become \n the Flambrix! ");
    step(3);
    EXPECT_FALSE(shown("tutorialChef"));
    EXPECT_FALSE(backdropOn());
    EXPECT_FALSE(shown("tutorialGuide0Glow"));  // nothing of the walkthrough is left on the grill

    // The panel stays up with its backdrop off: it never blocks a tap on the screen beneath.
    ASSERT_TRUE(shown("tutorialPanel"));
    ASSERT_TRUE(tap("02_Kebab"));
    EXPECT_TRUE(shown("confirmPanel"));
    // Done for good: the next visit shows nothing.
    setCoins(5000);
    world.prefs.SetInt("01_BurgerFryer_Level", 1);
    loadScreen("Upgrade");
    EXPECT_FALSE(shown("tutorialPanel"));
}

// The hand at the upgrade button shows only while the confirm panel is open: cancelled, the
// guide goes back to the grill with the chef's word, and opening the panel again moves it on.
TEST_F(UpgradeTutorial, CancellingTheConfirmPanelSendsTheGuideBackToTheGrill) {
    armed(300);
    loadScreen("Upgrade");
    step(2);
    ASSERT_TRUE(tap("01_BurgerFryer"));
    ASSERT_TRUE(shown("tutorialGuide1"));
    ASSERT_TRUE(tap("Confirm_NO"));
    EXPECT_FALSE(shown("tutorialGuide1"));  // gone as the panel starts to close
    step(0.5);
    EXPECT_FALSE(shown("confirmPanel"));
    EXPECT_FALSE(shown("tutorialGuide1"));
    EXPECT_TRUE(shown("tutorialGuide0Hand"));
    EXPECT_TRUE(shown("tutorialChef"));
    EXPECT_EQ(chefText(), " TAP \n to upgrade the item!");

    ASSERT_TRUE(tap("01_BurgerFryer"));
    EXPECT_TRUE(shown("tutorialGuide1"));
    EXPECT_FALSE(shown("tutorialGuide0"));
    ASSERT_TRUE(tap("UpgradeConfirm_Yes"));
    frames(1);
    EXPECT_EQ(key("UpgradeTut"), 2);
}

// A confirm panel opened on the donut or pizza screen while armed stores "UTP" 1; on the burger
// screen the guide still waits at the grill until the panel there is open.
TEST_F(UpgradeTutorial, ProgressBroughtFromAnotherScreenWaitsForThePanel) {
    for (const char* other : {"DonutUpgrade", "PizzaUpgrade"}) {
        SCOPED_TRACE(other);
        world.prefs.Replace({});
        armed(5000);
        loadScreen(other);
        ASSERT_TRUE(tap(other == std::string("DonutUpgrade") ? "06_Donut" : "01_Sauce"));
        ASSERT_EQ(key("UTP"), 1);
        loadScreen("Upgrade");
        step(2.1);
        EXPECT_FALSE(shown("tutorialGuide1"));
        EXPECT_TRUE(shown("tutorialGuide0"));
        EXPECT_EQ(chefText(), " TAP \n to upgrade the item!");
        EXPECT_EQ(key("UTP"), 1);
        ASSERT_TRUE(tap("01_BurgerFryer"));
        EXPECT_TRUE(shown("tutorialGuide1"));
    }
}

// Too few coins to start the guide, yet a confirmed upgrade still finishes the tutorial.
TEST_F(UpgradeTutorial, AnUpgradeWithoutTheGuideStillEndsIt) {
    armed(299);
    loadScreen("Upgrade");
    EXPECT_FALSE(shown("tutorialPanel"));
    upgrade("03_BurgerBun");  // 150 coins
    EXPECT_EQ(key("UTP"), 1);  // the grill's guide never moved: too few coins
    frames(1);
    EXPECT_EQ(key("UpgradeTut"), 2);
    step(4);
    EXPECT_FALSE(shown("tutorialPanel"));
    ASSERT_TRUE(tap("02_Kebab"));
    EXPECT_TRUE(shown("confirmPanel"));
}

// A level that ended leaves the clock stopped; the screen's waits still run.
TEST_F(UpgradeTutorial, RunsAfterALevelThatStoppedTheClock) {
    armed(300);
    world.time.timeScale = 0;
    loadScreen("Upgrade");
    step(2);
    EXPECT_EQ(world.time.timeScale, 1);
    EXPECT_FALSE(backdropOn());
    EXPECT_TRUE(shown("tutorialGuide0"));
}

}  // namespace
