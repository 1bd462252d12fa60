#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "support/RunFixture.h"

namespace {

namespace fs = std::filesystem;

using HeadlessRun = RunFixture;

TEST_F(HeadlessRun, SameSeedSameReport) {
    const std::string report1 = (dir_ / "a.json").string(), report2 = (dir_ / "b.json").string();
    ASSERT_EQ(run({"--headless", "--seconds", "20", "--seed", "7", "--report", report1}), 0);
    fs::remove_all(dir_ / "save");
    ASSERT_EQ(run({"--headless", "--seconds", "20", "--seed", "7", "--report", report2}), 0);
    EXPECT_EQ(report("a.json"), report("b.json"));
}

TEST_F(HeadlessRun, ReportShowsSeatedCustomersLosingPatience) {
    // Without the walkthrough, which freezes the game while it waits for the first tap.
    ASSERT_EQ(run({"--headless", "--seconds", "60", "--scene", "BurgerGame", "--level", "1", "--seed", "1", "--pref",
                   "GameTutorial=string:Done", "--report", (dir_ / "r.json").string()}),
              0);
    const nlohmann::json r = report("r.json");
    EXPECT_EQ(r["scene"], "BurgerGame");
    EXPECT_EQ(r["frames"], 1800);
    int seated = 0;
    for (const auto& o : r["objects"]) {
        if (!o.contains("isOnSeat")) continue;
        if (o["isOnSeat"] && o["leavingMood"] == "") {
            ++seated;
            EXPECT_LT(o["currentcustomerWaitingTime"].get<float>(), 30.0f);
        }
    }
    std::map<std::string, nlohmann::json> prefs = prefsOf(r);
    if (prefs.contains("RateUs")) {
        EXPECT_EQ(prefs["RateUs"], 1);
    }
    EXPECT_GE(seated, 1);
}

TEST_F(HeadlessRun, PrefsAndScriptTapsReachTheGame) {
    const std::string script = file("s.txt", "# a comment\n\n2 tapxy 10 10\n3 back\n");
    ASSERT_EQ(run({"--headless", "--seconds", "4", "--pref", "TotalLolipop=int:3", "--pref", "Name=string:a b",
                   "--pref", "Volume=float:0.5", "--script", script, "--report", (dir_ / "r.json").string()}),
              0);
    std::map<std::string, nlohmann::json> prefs;
    const nlohmann::json r = report("r.json");
    for (const auto& p : r["prefs"]) prefs[p["key"].get<std::string>()] = p;
    EXPECT_EQ(prefs["TotalLolipop"]["value"], 3);
    EXPECT_EQ(prefs["Name"]["value"], "a b");
    EXPECT_EQ(prefs["Volume"]["type"], "float");
}

TEST_F(HeadlessRun, BadInputExitsWithTwoAndLeavesTheSaveAlone) {
    const std::string badLine = file("bad.txt", "1 tap\n");
    const std::string missing = file("missing.txt", "0.5 tap NoSuchThing\n");
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--seconds", "1", "--scene", "Kitchen"},
        {"--headless", "--seconds", "1", "--scene", "BurgerGame", "--level", "31"},
        {"--headless", "--seconds", "1", "--scene", "DonutGame", "--level", "0"},
        {"--headless", "--seconds", "1", "--script", (dir_ / "nope.txt").string()},
        {"--headless", "--seconds", "1", "--script", badLine},
        {"--headless", "--seconds", "1", "--script", missing},
        {"--headless", "--seconds", "1", "--pref", "X=int:abc"},
        {"--headless", "--seconds", "1", "--pref", "X=float:1e50"},
        {"--headless", "--seconds", "1", "--pref", "X=float:nan"},
        {"--headless", "--seconds", "inf"},
        {"--headless", "--seconds", "x"},
    };
    for (const auto& args : cases) {
        std::vector<std::string> a = args;
        a.insert(a.end(), {"--pref", "Marker=int:1"});
        EXPECT_EQ(run(a), 2) << args.back();
        EXPECT_FALSE(fs::exists(dir_ / "save" / "prefs.txt") && std::ifstream(dir_ / "save" / "prefs.txt").peek() != EOF)
            << args.back();
    }
}

}  // namespace
