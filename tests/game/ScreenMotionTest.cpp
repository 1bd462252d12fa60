/*
 * Follows screen elements through their phases Out, MovingIn, In and MovingOut. One test reads
 * them from the reports of headless runs; the others drive a loaded scene with taps and steps of
 * time and ask the elements directly. The times are cumulative, so changing one step shifts the
 * checks after it.
 */
#include <string>

#include "engine/ui/AnimatedElement.h"
#include "support/RunFixture.h"
#include "tests/game/MapFixture.h"

namespace {

using Phase = engine::AnimatedElement::Phase;

// Headless reports a few frames apart see the main menu's bars on their way and then at
// their places.
using MenuEntranceReport = RunFixture;

TEST_F(MenuEntranceReport, TheMenuBarsAreSeenMovingInAndSettling) {
    std::vector<nlohmann::json> rows;
    // Each time is a separate run from the start with its own report: two while the row is moving
    // and one after it has settled.
    for (const char* seconds : {"0.2", "0.4", "2"}) {
        const std::string name = std::string("menu-") + seconds + ".json";
        ASSERT_EQ(run({"--headless", "--scene", "MainMenu", "--seconds", seconds, "--report", path(name)}), 0);
        const nlohmann::json r = report(name);
        const nlohmann::json* row = object(r, "name", "MenuButtonRow");
        ASSERT_NE(row, nullptr) << seconds;
        // Copied, because row points into r, which ends with this pass of the loop.
        rows.push_back(*row);
    }
    EXPECT_EQ(rows[0]["motion"]["phase"], "movingIn");
    // Without this check a position missing from one report would read as null and pass as
    // different from the other.
    ASSERT_TRUE(rows[0].contains("at") && rows[1].contains("at"));
    EXPECT_NE(rows[0]["at"], rows[1]["at"]) << "the row moves between the two reports";
    EXPECT_EQ(rows[2]["motion"]["phase"], "in");
    EXPECT_FALSE(rows[2].contains("at")) << "settled at its place";
}

class ScreenMotion : public MapFixture {
protected:
    Phase phase(std::string_view name) const { return find<engine::AnimatedElement>(name)->phase(); }
};

TEST_F(ScreenMotion, TheExitDialogSlidesInInStagesEachTimeItOpens) {
    open("MainMenu");
    step(1);
    // The second pass shows that closing resets the stages, so that the dialog slides in from the
    // start again.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        world.input.backDown = true;
        frames(1);
        ASSERT_TRUE(shown("ExitPanel"));
        EXPECT_EQ(phase("ExitCard"), Phase::Out);
        EXPECT_EQ(phase("ExitNoButton"), Phase::Out);
        // The tap finds the button but must not start the closing while the button is still out.
        ASSERT_TRUE(tap("ExitNoButton"));
        EXPECT_EQ(find<engine::Animator>("ExitPanel")->currentState(), "ExitPanel_IN") << "no answer before it is in";
        // The stages overlap in time: after about 0.25 s the card moves and the title waits, after
        // 0.65 s the No button moves, and by 1.15 s the parts listed below are in.
        step(0.25);
        EXPECT_EQ(phase("ExitCard"), Phase::MovingIn);
        EXPECT_EQ(phase("ExitTitle"), Phase::Out);
        step(0.4);
        EXPECT_EQ(phase("ExitNoButton"), Phase::MovingIn);
        step(0.5);
        for (const char* name : {"ExitCard", "ExitTitle", "ExitPicture", "ExitQuestion", "ExitYesButton"})
            EXPECT_EQ(phase(name), Phase::In) << name;
        ASSERT_TRUE(tap("ExitNoButton"));
        EXPECT_EQ(phase("ExitCard"), Phase::MovingOut) << "closing takes everything out";
        step(0.5);
        EXPECT_FALSE(shown("ExitPanel"));
    }
}

TEST_F(ScreenMotion, TheLevelDescriptionSlidesInEachTimeThePanelOpens) {
    // Has to be stored before the scene opens.
    world.prefs.SetString("FirstTutorial", "Done");  // no greeting over the map
    open("Level");
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(tap("Level001"));
        frames(1);
        EXPECT_EQ(phase("LevelDescription"), Phase::MovingIn);
        step(0.5);
        EXPECT_EQ(phase("LevelDescription"), Phase::In);
        ASSERT_TRUE(tap("CancelLevelMenu"));
        frames(1);
        EXPECT_EQ(phase("LevelDescription"), Phase::MovingOut);
        step(0.5);
        EXPECT_FALSE(shown("LevelMenuPanel"));
    }
}

TEST_F(ScreenMotion, TheBoostShopBarComesDown) {
    open("BoostShop");
    frames(2);
    EXPECT_NE(phase("StoreBar"), Phase::In);
    // y grows downwards, so a negative value lies above the screen's top edge; the text settles at
    // 60 with the bar.
    EXPECT_LT(find<engine::RectTransform>("TotalGemsText")->OnScreen().y, 0) << "the gems come with the bar";
    step(1);
    EXPECT_EQ(phase("StoreBar"), Phase::In);
    EXPECT_FLOAT_EQ(find<engine::RectTransform>("TotalGemsText")->OnScreen().y, 60);
}

}  // namespace
