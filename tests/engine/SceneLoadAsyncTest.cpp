// The background scene load: progress over a few frames, the swap at the end of a frame, one
// load waiting at a time, and an unknown scene that ends at once instead of waiting for ever.
#include <gtest/gtest.h>

#include "support/EngineKit.h"

using namespace engine;
using namespace enginetest;

namespace {

// Runs the background load of World against three small scenes whose builders count their own runs
// and each create one panel. SetUp enters Menu directly and then empties the counts, so a test
// starts on Menu with nothing counted. The tests ask for a load, step the world frame by frame,
// and compare the operation handle, the pending name, the active name and the build counts. The
// quit test needs no scenes and makes its own World.
struct EngineAsyncLoad : ::testing::Test {
    World w;
    std::map<std::string, int> builds;

    void SetUp() override {
        int index = 0;
        // Each builder copies the name pointer; it points to a string literal, so it is still
        // valid when a scene is built after the loop has ended.
        for (const char* name : {"Menu", "Shop", "Map"})
            w.RegisterScene(name, index++, [this, name](World& world) {
                ++builds[name];
                world.CreateObject(std::string(name) + "Panel");
            });
        ASSERT_TRUE(w.LoadSceneNow("Menu"));
        builds.clear();
    }
};

TEST_F(EngineAsyncLoad, ProgressClimbsThenTheSceneChangesAtTheEndOfAFrame) {
    // Asked for from a per-frame step, as a screen's button would.
    AsyncOperation op;
    LoadBuilt(w, [&](World& world) {
        // A default AsyncOperation reads as done, so the first isDone check in the loop below also
        // proves that this handler ran and stored its request.
        world.CreateObject("Button").AddComponent<Probe>().onStart = [&](Probe& p) {
            op = p.world().LoadSceneAsync("Shop");
            EXPECT_EQ(op.progress(), 0.0f);
            EXPECT_FALSE(op.isDone());
        };
    }, "Start", 9);
    std::vector<float> seen;
    for (int i = 0; i < World::kAsyncLoadFrames; ++i) {
        w.Step(kFrame);
        EXPECT_EQ(w.activeSceneName(), "Start");
        EXPECT_FALSE(op.isDone());
        EXPECT_EQ(w.pendingSceneName(), "Shop");
        seen.push_back(op.progress());
    }
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_GT(seen.front(), 0.0f);
    // Progress stops at 0.9 while the scene waits; 1 is reported only after the swap, which takes
    // one more Step.
    EXPECT_NEAR(seen.back(), 0.9f, 1e-5f);

    w.Step(kFrame);
    EXPECT_EQ(w.activeSceneName(), "Shop");
    EXPECT_NE(w.Find("ShopPanel"), nullptr);
    EXPECT_EQ(w.Find("Button"), nullptr);
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(w.pendingSceneName(), "");
    EXPECT_EQ(builds["Shop"], 1);
    // More frames must not run the finished load a second time.
    Steps(w, 5);
    EXPECT_EQ(builds["Shop"], 1);
}

TEST_F(EngineAsyncLoad, AnUnknownSceneIsLoggedOnceAndEndsAtOnce) {
    const AsyncOperation op = w.LoadSceneAsync("Pizza");
    EXPECT_TRUE(op.isDone());
    // Done with progress 0 means nothing was loaded, where a load that succeeded ends at 1.
    EXPECT_EQ(op.progress(), 0.0f);
    EXPECT_EQ(w.pendingSceneName(), "");
    Steps(w, 10);
    EXPECT_EQ(w.activeSceneName(), "Menu");
    EXPECT_EQ(std::count_if(w.log.lines().begin(), w.log.lines().end(),
                            [](const std::string& l) { return l.find("Pizza") != std::string::npos; }),
              1);
    // One never started reads as done too: nobody waits on an empty slot.
    EXPECT_TRUE(AsyncOperation().isDone());
}

TEST_F(EngineAsyncLoad, ALaterRequestReplacesTheWaitingOne) {
    struct Case {
        const char* what;
        std::function<void(World&)> first, second;
        const char* lands;
        // Turned off for the row that begins with LoadScene: a Step in between would finish the
        // Map load, and both scenes would be built.
        bool frameBetween = true;  // a background load still waits a frame later
    };
    const Case cases[] = {
        {"background, then background", [](World& x) { x.LoadSceneAsync("Shop"); },
         [](World& x) { x.LoadSceneAsync("Map"); }, "Map"},
        {"background, then at the frame's end", [](World& x) { x.LoadSceneAsync("Shop"); },
         [](World& x) { x.LoadScene("Map"); }, "Map"},
        {"at the frame's end, then background, in one frame", [](World& x) { x.LoadScene("Map"); },
         [](World& x) { x.LoadSceneAsync("Shop"); }, "Shop", false},
        {"the same scene twice", [](World& x) { x.LoadSceneAsync("Shop"); },
         [](World& x) { x.LoadSceneAsync("Shop"); }, "Shop"},
        {"a known one, then an unknown one", [](World& x) { x.LoadSceneAsync("Shop"); },
         [](World& x) { x.LoadSceneAsync("Pizza"); }, "Shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.LoadSceneNow("Menu");
        // Cleared after the return to Menu, whose own build would otherwise be counted.
        builds.clear();
        c.first(w);
        if (c.frameBetween) w.Step(kFrame);
        c.second(w);
        Steps(w, World::kAsyncLoadFrames + 2);
        EXPECT_EQ(w.activeSceneName(), c.lands);
        // Checked before builds[c.lands], because operator[] adds an entry for a missing name.
        EXPECT_EQ(builds.size(), 1u);
        EXPECT_EQ(builds[c.lands], 1);
    }
}

TEST_F(EngineAsyncLoad, TheReplacedLoadEndsWithoutLoadingAndADirectLoadDropsTheWaitingOne) {
    const AsyncOperation first = w.LoadSceneAsync("Shop");
    const AsyncOperation second = w.LoadSceneAsync("Map");
    // The replaced handle is done at once, before any Step, so done alone does not tell that its
    // scene was loaded.
    EXPECT_TRUE(first.isDone());
    EXPECT_FALSE(second.isDone());
    w.LoadSceneNow("Shop");
    EXPECT_TRUE(second.isDone());
    EXPECT_EQ(w.pendingSceneName(), "");
    // Longer than Map would have needed, so a load that was still waiting would show.
    Steps(w, World::kAsyncLoadFrames + 2);
    EXPECT_EQ(w.activeSceneName(), "Shop");
    EXPECT_EQ(builds["Map"], 0);
}

TEST(EngineQuit, AQuitIsLoggedOnceAndAsked) {
    World w;
    EXPECT_FALSE(w.quitRequested());
    w.Quit();
    w.Quit();
    EXPECT_TRUE(w.quitRequested());
    // The size covers the whole log, so the second Quit must add no line.
    EXPECT_EQ(w.log.lines().size(), 1u);
}

}  // namespace
