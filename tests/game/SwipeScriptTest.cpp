// Swipes along the restaurant row and the level maps, played by script as a player's finger
// would: a swipe that starts on a card or a level button scrolls and opens nothing; a tap on
// the same place still opens it.
#include <string>

#include "support/RunFixture.h"

namespace {

class SwipeScript : public RunFixture {
protected:
    static float position(const nlohmann::json& r, const std::string& view) {
        const nlohmann::json* o = object(r, "name", view);
        return o ? (*o)["horizontalNormalizedPosition"].get<float>() : -1;
    }
    static bool active(const nlohmann::json& r, const std::string& name) { return object(r, "name", name) != nullptr; }
};

TEST_F(SwipeScript, ASwipeFromARestaurantCardScrollsTheRowAndOpensNothing) {
    // The burger card spans x 380 to 900; the swipe starts on it and goes 500 px left.
    const std::string swipe = file("swipe.txt", "1 drag 800 420 300 420 0.5\n");
    ASSERT_EQ(run({"--headless", "--seconds", "3", "--scene", "ShopStage", "--script", swipe, "--report",
                   path("swipe.json")}),
              0);
    const nlohmann::json r = report("swipe.json");
    EXPECT_EQ(r["scene"], "ShopStage");
    EXPECT_FALSE(r.contains("loadingScene"));
    EXPECT_FALSE(active(r, "LoadingPanel"));
    EXPECT_FALSE(active(r, "unlockPanel"));
    EXPECT_GT(position(r, "scrollView"), 0.1f);

    const std::string tap = file("tap.txt", "1 tap BurgerShop\n");
    ASSERT_EQ(run({"--headless", "--seconds", "1.5", "--scene", "ShopStage", "--script", tap, "--report",
                   path("tap.json")}),
              0);
    const nlohmann::json t = report("tap.json");
    EXPECT_EQ(t["scene"], "Level");
}

TEST_F(SwipeScript, ASwipeAlongAMapFromALevelButtonScrollsAndOpensNoPanel) {
    // Twenty-nine levels won, no notice or hint to show: the map rests at its right end,
    // Level024 at (640, 340).
    const std::vector<std::string> map = {"--headless", "--scene", "Level", "--pref", "UnlockLevel=int:29",
                                          "--pref", "Shop1Unlocked=int:1", "--pref", "BoostTutorial=string:Done"};
    std::vector<std::string> swipe = map;
    swipe.insert(swipe.end(), {"--seconds", "2.5", "--script", file("swipe.txt", "1 drag 640 340 1000 350 0.5\n"),
                               "--report", path("swipe.json")});
    ASSERT_EQ(run(swipe), 0);
    const nlohmann::json r = report("swipe.json");
    EXPECT_FALSE(active(r, "LevelMenuPanel"));
    EXPECT_LT(position(r, "LevelScroll"), 0.9f);

    std::vector<std::string> tap = map;
    tap.insert(tap.end(), {"--seconds", "2.5", "--script", file("tap.txt", "1 tap Level024\n"), "--report",
                           path("tap.json")});
    ASSERT_EQ(run(tap), 0);
    const nlohmann::json t = report("tap.json");
    EXPECT_TRUE(active(t, "LevelMenuPanel"));
    EXPECT_EQ(position(t, "LevelScroll"), 1.0f);
}

}  // namespace
