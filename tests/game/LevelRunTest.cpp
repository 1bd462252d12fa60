#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/Options.h"
#include "app/Session.h"

namespace {

namespace fs = std::filesystem;

// The headless runner with a save folder of its own.
class LevelRun : public ::testing::Test {
protected:
    LevelRun()
        : dir_(fs::temp_directory_path() /
               ("restaurant-levelrun-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~LevelRun() override { fs::remove_all(dir_); }

    int run(std::vector<std::string> args) {
        args.insert(args.begin(), {"restaurant", "--headless", "--seconds", "1", "--seed", "1"});
        args.insert(args.end(), {"--save", (dir_ / "save").string(), "--report", (dir_ / "r.json").string()});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        Options o;
        std::string error;
        if (!ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error)) return 2;
        return RunHeadless(o);
    }
    nlohmann::json report() {
        std::ifstream in(dir_ / "r.json");
        return nlohmann::json::parse(in);
    }
    fs::path dir_;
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

    ASSERT_EQ(run({"--scene", "BurgerGame", "--level", "29"}), 0);
    const nlohmann::json second = report();
    EXPECT_EQ(second["levelRecord"]["customerWaitTime"].get<float>(), 19.3f);
    bool coins = false;
    for (const auto& p : second["prefs"])
        if (p["key"] == "TotalCoins") coins = p["value"].get<float>() == 300.1f;
    EXPECT_TRUE(coins) << second["prefs"].dump();
}

TEST_F(LevelRun, ALevelOutsideTheRestaurantIsRefusedAndTheSaveUntouched) {
    ASSERT_EQ(run({"--scene", "DonutGame", "--level", "3", "--pref", "TotalGems=int:4"}), 0);
    const fs::path save = dir_ / "save" / "prefs.txt";
    const auto written = fs::last_write_time(save);
    for (const char* bad : {"61", "0", "-3"}) EXPECT_EQ(run({"--scene", "PizzaGame", "--level", bad}), 2) << bad;
    EXPECT_EQ(run({"--scene", "BurgerGame", "--level", "31"}), 2);
    EXPECT_EQ(fs::last_write_time(save), written);
}

}  // namespace
