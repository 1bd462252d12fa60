/*
 * Runs the game headless as a process and judges it by its exit code, its JSON report and the save
 * it leaves behind. Runs within one test share the fixture's directory, so a later run starts from
 * the save of an earlier one. Each run writes the same report name, so a report has to be read
 * before the next run replaces it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "support/RunFixture.h"

namespace {

namespace fs = std::filesystem;

// The headless runner for one second of a level, reporting to r.json.
class LevelRun : public RunFixture {
protected:
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--seconds", "1", "--seed", "1"});
        args.insert(args.end(), {"--report", path("r.json")});
        return RunFixture::run(args);
    }
    nlohmann::json report() const { return RunFixture::report("r.json"); }
};

TEST_F(LevelRun, TheReportShowsTheChosenLevelAndTheNextRunSeesTheSave) {
    ASSERT_EQ(run({"--scene", "PizzaGame", "--level", "60", "--pref", "TotalCoins=float:300.1"}), 0);
    const nlohmann::json r = report();
    EXPECT_EQ(r["levelRecord"], (nlohmann::json{{"currentLevel", 60},
                                                 {"_mainGoals_ID", 1},
                                                 {"targetCoins", 3000.0},
                                                 {"targetLikes", 0.0},
                                                 {"targetDishes", 0.0},
                                                 {"_levelCondition_ID", 1},
                                                 {"_CountdownTime", 375.0},
                                                 {"_targetCustomers", 0},
                                                 {"customerWaitTime", 20.0},
                                                 {"_subGoals_ID", 2}}));

    // No --pref is passed here, so the coins checked below can only come from the first run's
    // save.
    ASSERT_EQ(run({"--scene", "BurgerGame", "--level", "29"}), 0);
    const nlohmann::json second = report();
    EXPECT_EQ(second["levelRecord"]["customerWaitTime"].get<float>(), 19.3f);
    std::map<std::string, nlohmann::json> prefs = prefsOf(second);
    // Indexing a missing key would insert a null value, and reading that as a float would throw.
    ASSERT_TRUE(prefs.contains("TotalCoins")) << second["prefs"].dump();
    EXPECT_EQ(prefs["TotalCoins"].get<float>(), 300.1f);
}

TEST_F(LevelRun, ALevelOutsideTheRestaurantIsRefusedAndTheSaveUntouched) {
    // A valid run comes first because last_write_time throws when the file does not exist.
    ASSERT_EQ(run({"--scene", "DonutGame", "--level", "3", "--pref", "TotalGems=int:4"}), 0);
    const fs::path save = dir_ / "save" / "prefs.txt";
    const auto written = fs::last_write_time(save);
    for (const char* bad : {"61", "0", "-3"}) EXPECT_EQ(run({"--scene", "PizzaGame", "--level", bad}), 2) << bad;
    EXPECT_EQ(run({"--scene", "BurgerGame", "--level", "31"}), 2);
    EXPECT_EQ(fs::last_write_time(save), written);
}

}  // namespace
