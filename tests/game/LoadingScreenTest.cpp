// The screens' loading routine: the bar shows the load's progress + 0.1 from the frame the
// routine starts until the new scene takes over, and a load that cannot run ends at once.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/common/LoadingScreen.h"

namespace {

using engine::World;

// A screen that starts the routine from a button's method, as the menus do.
class LoadingOwner : public engine::Behaviour<LoadingOwner> {
public:
    engine::CompRef<engine::Image> loadingBar;
    engine::AsyncOperation asyncOperation;
    std::string scene = "Next";
    bool pressed = false;  // presses "Play" in the next frame, as a tap on its button would

    void Update() override {
        if (std::exchange(pressed, false)) Call("Play", {});
    }

    engine::Routine LoadingScreen(std::string level) {
        return game::LoadingScreen(world(), std::move(level), loadingBar, asyncOperation);
    }
    bool Call(std::string_view method, const engine::Arg&) override {
        if (method != "Play") return false;
        StartRoutine(LoadingScreen(scene));
        return true;
    }
};

struct LoadingRoutine : ::testing::Test {
    static constexpr float kFrame = 1.0f / 30.0f;
    World w;
    LoadingOwner* owner = nullptr;
    engine::Image* bar = nullptr;

    void SetUp() override {
        w.realClock = false;
        w.RegisterScene("Screen", 0, [this](World& world) {
            engine::GameObject& barObject = world.CreateObject("LoadingBar");
            bar = &barObject.AddComponent<engine::Image>();
            bar->fillAmount = 0.05f;
            owner = &world.CreateObject("Screen").AddComponent<LoadingOwner>();
            owner->loadingBar = {barObject.ref(), bar};
        });
        w.RegisterScene("Next", 1, [](World& world) { world.CreateObject("NextPanel"); });
        ASSERT_TRUE(w.LoadSceneNow("Screen"));
        w.Step(kFrame);
    }
    // Presses "Play" and returns the bar's fill at the end of each frame until the scene changes.
    std::vector<float> play() {
        std::vector<float> fills;
        owner->pressed = true;
        for (int i = 0; i < 20; ++i) {
            w.Step(kFrame);
            if (w.activeSceneName() != "Screen") break;
            fills.push_back(bar->fillAmount);
        }
        return fills;
    }
};

TEST_F(LoadingRoutine, TheBarFillsWithTheProgressFromTheFirstFrameUntilTheSwap) {
    const std::vector<float> fills = play();
    EXPECT_EQ(w.activeSceneName(), "Next");
    ASSERT_EQ(fills.size(), static_cast<std::size_t>(World::kAsyncLoadFrames));
    EXPECT_NEAR(fills.front(), 0.1f, 1e-5f);  // progress 0 + 0.1, in the frame of the press
    EXPECT_NEAR(fills[3], 0.55f, 1e-5f);      // progress 0.45 + 0.1
    EXPECT_NEAR(fills.back(), 0.85f, 1e-5f);  // the last frame drawn before the swap
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]);
    EXPECT_EQ(w.routineCount(), 0u);  // it ended with the old scene
}

TEST_F(LoadingRoutine, ALoadDoneAtTheFirstCheckLeavesTheBarAndEnds) {
    owner->scene = "Nowhere";
    owner->Call("Play", {});
    EXPECT_EQ(bar->fillAmount, 0.05f);
    EXPECT_TRUE(owner->asyncOperation.isDone());
    EXPECT_EQ(w.routineCount(), 0u);
    w.Step(kFrame);
    EXPECT_EQ(w.activeSceneName(), "Screen");
}

TEST_F(LoadingRoutine, WithoutABarTheSceneStillChanges) {
    owner->loadingBar = {};
    owner->Call("Play", {});
    for (int i = 0; i <= World::kAsyncLoadFrames; ++i) w.Step(kFrame);
    EXPECT_EQ(w.activeSceneName(), "Next");
    EXPECT_TRUE(w.log.Contains("without a loading bar"));
}

TEST_F(LoadingRoutine, ASecondPressLoadsTheSceneOnce) {
    int builds = 0;
    w.RegisterScene("Counted", 2, [&](World&) { ++builds; });
    owner->scene = "Counted";
    owner->Call("Play", {});
    w.Step(kFrame);
    owner->Call("Play", {});
    for (int i = 0; i < 20; ++i) w.Step(kFrame);
    EXPECT_EQ(w.activeSceneName(), "Counted");
    EXPECT_EQ(builds, 1);
}

}  // namespace
