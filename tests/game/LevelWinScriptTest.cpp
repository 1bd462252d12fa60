#include <map>
#include <string>

#include "support/RunFixture.h"

namespace {

using LevelWinScript = RunFixture;

// Real taps through the runner win burger level 1: the won panel shows, the coins are banked
// and level 2 is unlocked.
TEST_F(LevelWinScript, ServingEnoughWinsTheLevelAndUnlocksTheNext) {
    ASSERT_EQ(run({"--headless", "--seconds", "75", "--scene", "BurgerGame", "--level", "1", "--seed", "1", "--pref",
                   "GameTutorial=string:Done", "--script", keptScript("win_burger_level1.txt"), "--report",
                   path("r.json")}),
              0);
    const nlohmann::json r = report("r.json");
    EXPECT_EQ(r["timeScale"], 0.0);
    std::map<std::string, nlohmann::json> prefs = prefsOf(r);
    EXPECT_EQ(prefs["UnlockLevel"], 2);
    ASSERT_TRUE(prefs.contains("TotalCoins"));
    const nlohmann::json* ui = object(r, "name", "SystemController");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ((*ui)["levelOver"], "won");
    EXPECT_GE((*ui)["currentCoins"].get<float>(), 20.0f);
    EXPECT_EQ(prefs["TotalCoins"], (*ui)["currentCoins"]);
}

}  // namespace
