#include <string>

#include "engine/ui/Image.h"
#include "game/interface/Typewriter.h"
#include "tests/game/MapFixture.h"

namespace {

class MapTutorial : public MapFixture {
protected:
    // The text a label types itself out to.
    std::string typing(std::string_view label) const {
        const auto* t = find<game::typewriter>(label);
        return t ? t->story : "<none>";
    }
};

// A new player's first visit: the greeting's own words after 0.5 s for 4.1 s, a pause of
// 0.33 s, then the call to play with the hand for 3 s; the boost panel stays hidden.
TEST_F(MapTutorial, ANewPlayerIsGreetedOnceOnTheBurgerMap) {
    open("Level");
    const auto backdrop = [&] { return world.Find("TutorialDialog")->GetComponent<engine::Image>()->enabled; };
    step(0.45);
    EXPECT_FALSE(shown("TutorialDialog"));
    EXPECT_TRUE(shown("BoostPanel"));
    step(0.1);
    ASSERT_TRUE(shown("TutorialDialog"));
    EXPECT_TRUE(backdrop());
    EXPECT_EQ(typing("TutorialTitle"), "Welcome, Chef!");
    EXPECT_LT(text("TutorialTitle").size(), 14u) << "the title types itself out";
    EXPECT_FALSE(shown("BoostPanel"));
    step(4.0);
    EXPECT_TRUE(shown("TutorialDialog"));
    EXPECT_EQ(text("TutorialTitle"), "Welcome, Chef!");
    step(0.1);
    EXPECT_FALSE(shown("TutorialDialog"));
    step(0.33);
    ASSERT_TRUE(shown("TutorialDialog"));
    EXPECT_FALSE(backdrop());
    EXPECT_EQ(typing("TutorialTitle"), "Let's Do It!");
    EXPECT_EQ(text("TutorialBody"), "Now start your first Burger Shop.");
    EXPECT_TRUE(shown("TutorialHand"));
    EXPECT_NE(world.prefs.GetString("FirstTutorial", ""), "Done");
    step(3.0);
    EXPECT_FALSE(shown("TutorialDialog"));
    EXPECT_FALSE(shown("TutorialHand"));
    EXPECT_FALSE(shown("BoostPanel"));
    EXPECT_EQ(world.prefs.GetString("FirstTutorial", ""), "Done");

    open("Level");
    step(6);
    EXPECT_FALSE(shown("TutorialDialog"));
    EXPECT_TRUE(shown("BoostPanel"));
    // The other maps greet nobody.
    world.prefs.Replace({});
    open("LevelDonut");
    step(1);
    EXPECT_EQ(world.Find("TutorialDialog"), nullptr);
}

// A player who has played: the boost hint on every burger map visit, then the boost pages,
// until they are skipped or finished.
TEST_F(MapTutorial, TheBoostHintLeadsToThePagesUntilSkippedOrFinished) {
    setInt("UnlockLevel", 3);
    for (int visit = 0; visit < 2; ++visit) {
        open("Level");
        step(0.55);
        ASSERT_TRUE(shown("TutorialDialog"));
        EXPECT_EQ(typing("TutorialTitle"), "Do You Know About Boost?");
        EXPECT_EQ(text("TutorialBody"), "There are several Boost in the game.\nLet's Check out!");
        step(3.3);
        EXPECT_FALSE(shown("TutorialDialog"));
        EXPECT_TRUE(shown("BoostTutorial"));
        EXPECT_FALSE(shown("BoostButton"));
        EXPECT_FALSE(shown("BoostTutorialPages"));
        step(0.35);
        EXPECT_TRUE(shown("BoostPage1"));
    }
    // Page buttons: next, and a page number outside the pages does nothing.
    ASSERT_TRUE(tap("OkButton1"));
    EXPECT_FALSE(shown("BoostPage1"));
    EXPECT_TRUE(shown("BoostPage2"));
    for (const int page : {0, -1, 4, 99}) call("BoostTutorial", "OkButton", page);
    EXPECT_TRUE(shown("BoostPage2"));
    EXPECT_TRUE(shown("BoostTutorialPages"));
    EXPECT_TRUE(logged("Boost tutorial: no page 4"));
    ASSERT_TRUE(tap("SkipTutorial2"));
    EXPECT_FALSE(shown("BoostTutorialPages"));
    EXPECT_EQ(world.prefs.GetString("BoostTutorial", ""), "Done");
    // The prompt goes and the boost-shop button is back, for the rest of the visit.
    EXPECT_FALSE(shown("BoostTutorial"));
    step(1);
    ASSERT_TRUE(tap("BoostButton"));
    settle();
    EXPECT_EQ(world.activeSceneName(), "BoostShop");
    open("Level");
    step(5);
    EXPECT_FALSE(shown("TutorialDialog"));
    EXPECT_FALSE(shown("BoostTutorial"));
    EXPECT_TRUE(shown("BoostButton"));
}

TEST_F(MapTutorial, TheLastBoostPageOpensTheBurgerMapAfresh) {
    setInt("UnlockLevel", 2);
    open("Level");
    step(4.2);
    for (const char* next : {"OkButton1", "OkButton2", "OkButton3"}) ASSERT_TRUE(tap(next));
    ASSERT_TRUE(tap("EndTutorial"));
    EXPECT_EQ(world.prefs.GetString("BoostTutorial", ""), "Done");
    EXPECT_EQ(world.activeSceneName(), "Level");
    frames(1);
    EXPECT_TRUE(shown("BoostButton"));
    EXPECT_FALSE(shown("BoostTutorial"));
}

}  // namespace
