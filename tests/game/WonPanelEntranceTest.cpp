/*
 * Wins a burger level and samples the result panel at set moments: its parts must come in by
 * stages while the game clock stands still, and the retry button must work only once it has
 * arrived. All checks share one running world, so each step adds to the time already passed.
 */
#include "support/SceneFixture.h"

#include "engine/ui/AnimatedElement.h"
#include "engine/ui/RectTransform.h"

namespace {

using Phase = engine::AnimatedElement::Phase;

class WonPanelEntrance : public SceneFixture {
protected:
    Phase phase(std::string_view name) const { return find<engine::AnimatedElement>(name)->phase(); }
    engine::ScreenRect at(std::string_view name) const { return find<engine::RectTransform>(name)->OnScreen(); }
};

TEST_F(WonPanelEntrance, ThePanelArrivesInStagesOverTheFrozenGameAndItsButtonsAnswerOnceIn) {
    load("BurgerGame");
    step(2);
    world.CallMethod(*world.Find("SystemController"), "GameOverWon");
    ASSERT_TRUE(shown("GameOverWonPanel"));
    frames(1);
    // At time scale 0, the phase changes below cannot depend on scaled game time.
    ASSERT_EQ(world.time.timeScale, 0) << "the won level stands frozen";
    for (const char* name : {"WonCard", "WonRibbonLeft", "WonTitle", "WonRetryButton", "WonCoinsText"})
        EXPECT_EQ(phase(name), Phase::Out) << name;
    EXPECT_FALSE(shown("WonStars"));
    // Kept to show later that the button really moved, not just changed phase.
    const float waitingY = at("WonRetryButton").y;

    // Its lack of effect is checked after the entrance, where the panel must still be open.
    ASSERT_TRUE(tap("WonRetryButton")) << "a tap where the button waits";
    step(0.2);
    EXPECT_EQ(phase("WonCard"), Phase::MovingIn);
    EXPECT_EQ(phase("WonRibbonRight"), Phase::MovingIn);
    EXPECT_EQ(phase("WonRetryButton"), Phase::Out);
    step(0.1);
    EXPECT_TRUE(shown("WonStars"));
    EXPECT_EQ(phase("WonTitle"), Phase::MovingIn);
    step(0.1);
    EXPECT_EQ(phase("WonMapButton"), Phase::MovingIn);
    EXPECT_FALSE(shown("WonCoinBurstLeft"));
    // 0.2 + 0.1 + 0.1 + 1.6 makes 2.0 s since the early tap.
    step(1.6);
    EXPECT_TRUE(shown("WonCoinBurstLeft"));
    EXPECT_TRUE(shown("WonCoinBurstRight"));
    for (const char* name : {"WonCard", "WonRibbonLeft", "WonTitle", "WonRetryButton", "WonCoinsText"})
        EXPECT_EQ(phase(name), Phase::In) << name;
    EXPECT_NE(at("WonRetryButton").y, waitingY);
    EXPECT_FLOAT_EQ(at("WonRetryButtonLabel").y, at("WonRetryButton").y) << "the caption came with its button";
    EXPECT_TRUE(shown("GameOverWonPanel")) << "the early tap met no button";

    ASSERT_TRUE(tap("WonRetryButton"));
    frames(2);
    EXPECT_FALSE(shown("GameOverWonPanel")) << "the level starts again";
}

}  // namespace
