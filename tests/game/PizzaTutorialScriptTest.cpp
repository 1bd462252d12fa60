// The pizza shop's first-level tutorial played from a fresh save through the real headless
// runner: the asked taps walk the player to the first pizza served, and the save keeps it done.
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunFixture.h"

namespace {

using PizzaTutorialScript = RunFixture;

TEST_F(PizzaTutorialScript, AFreshSaveIsWalkedToTheFirstPizzaServed) {
    ASSERT_EQ(run({"--headless", "--seconds", "22", "--scene", "PizzaGame", "--level", "1", "--seed", "1", "--script",
                   keptScript("pizza_tutorial.txt"), "--report", path("r.json")}),
              0);
    const nlohmann::json r = report("r.json");
    std::map<std::string, nlohmann::json> prefs = prefsOf(r);
    ASSERT_TRUE(prefs.contains("PizzaGameTutorial"));
    EXPECT_EQ(prefs["PizzaGameTutorial"], "Done");
    EXPECT_EQ(prefs["P_TutClick"], 2);
    EXPECT_EQ(prefs["P_TutClicki"], 2);
    for (const char* guard : {"Tutu_Active", "Tutu_Active1", "Tutu_Active2"}) EXPECT_EQ(prefs[guard], "Active");
    EXPECT_EQ(r["timeScale"], 1) << "the tutorial leaves the game running";
    EXPECT_EQ(object(r, "name", "TutorialPanel"), nullptr) << "the panel is hidden at the end";

    // The customer who ordered the cheese pizza got it and leaves happy.
    const nlohmann::json* customer = object(r, "customerName", "Pizza_Customer_L06");
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE((*customer)["isCustomerGetProduct"].get<bool>());
    EXPECT_EQ((*customer)["leavingMood"], "happy");
    const nlohmann::json* oven = object(r, "name", "Oven02");
    ASSERT_NE(oven, nullptr);
    EXPECT_FALSE((*oven)["flags"]["isStoveFull"].get<bool>());
    const nlohmann::json* ui = object(r, "name", "SystemController");
    ASSERT_NE(ui, nullptr);
    EXPECT_GT((*ui)["currentCoins"].get<float>(), 0);
    EXPECT_EQ((*ui)["levelOver"], "");
}

}  // namespace
