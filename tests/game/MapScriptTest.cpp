#include <string>

#include "support/RunFixture.h"

namespace {

using MapScript = RunFixture;

// From a fresh save at start-up: the main menu, the burger restaurant's map, level 1 chosen,
// played and won, and its map button back to the map with level 2 open, marked, and time
// running.
TEST_F(MapScript, AFreshSaveGoesFromStartUpToLevelOneAndComesBackToLevelTwoOpen) {
    ASSERT_EQ(run({"--headless", "--seconds", "77", "--scene", "Startup", "--seed", "1", "--script",
                   keptScript("startup_win_level1.txt"), "--report", path("r.json")}),
              0);
    const nlohmann::json r = report("r.json");
    EXPECT_EQ(r["scene"], "Level");
    EXPECT_EQ(r["timeScale"], 1.0);
    EXPECT_EQ(r["levelRecord"]["currentLevel"], 1);
    EXPECT_EQ(prefsOf(r)["UnlockLevel"], 2);
    EXPECT_EQ(prefsOf(r)["GameTutorial"], "Done");
    for (const auto& [name, open] : {std::pair{"Level001", true}, {"Level002", true}, {"Level003", false}}) {
        const nlohmann::json* b = object(r, "name", name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ((*b)["interactable"], open) << name;
    }
    const nlohmann::json* marker = object(r, "name", "LevelSpot002");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->contains("animatorState"));
    EXPECT_FALSE(object(r, "name", "LevelSpot001")->contains("animatorState"));
}

// A boost ticked on the map with one in stock is spent at the level's start and in effect:
// rapid cook stores no cooking time.
TEST_F(MapScript, ABoostTickedOnTheMapIsSpentAndAppliedInTheLevel) {
    ASSERT_EQ(run({"--headless", "--seconds", "3", "--scene", "Level", "--seed", "1", "--pref",
                   "TotalRapidCook=int:1", "--script", keptScript("map_boost_rapid.txt"), "--report",
                   path("r.json")}),
              0);
    const nlohmann::json r = report("r.json");
    EXPECT_EQ(r["scene"], "BurgerGame");
    EXPECT_EQ(r["boosts"]["isRapidActive"], true);
    EXPECT_EQ(r["boosts"]["TotalRapidCook"], 0);
    EXPECT_EQ(prefsOf(r)["KebabTime"], 0.0);
    EXPECT_EQ(r["levelRecord"]["currentLevel"], 1);
}

// A tampered unlock value on the burger map runs and opens the thirty levels there are.
TEST_F(MapScript, AnUnlockValueBeyondTheMapRunsAndExitsCleanly) {
    ASSERT_EQ(run({"--headless", "--seconds", "2", "--scene", "Level", "--pref", "UnlockLevel=int:99", "--report",
                   path("r.json")}),
              0);
    const nlohmann::json r = report("r.json");
    EXPECT_EQ((*object(r, "name", "Level030"))["interactable"], true);
    EXPECT_TRUE(object(r, "name", "LevelSpot030")->contains("animatorState"));
}

}  // namespace
