/*
 * Plays whole servings from kept tap scripts in a headless run, then reads the JSON report to see
 * that one customer left happy, the coins were credited and the plate or tray was emptied.
 */
#include <filesystem>
#include <string>

#include "support/RunFixture.h"

namespace {

class KitchenScripts : public RunFixture {
protected:
    // The coins credited and the customers who left happy in the run's report.
    void expectServed(const std::string& scene, const std::string& tutorial, const std::string& scriptName,
                      float coins, const std::string& tray) {
        // Level 2 with the tutorial stored as "Done" keeps the walkthrough from interfering, and
        // the fixed seed keeps the run repeatable for a script with set taps. A non-zero exit code
        // ends the check before the report is read.
        ASSERT_EQ(run({"--headless", "--seconds", "12", "--scene", scene, "--level", "2", "--seed", "1", "--pref",
                       tutorial + "=string:Done", "--script", keptScript(scriptName), "--report", path("r.json")}),
                  0);
        const nlohmann::json r = report("r.json");
        EXPECT_EQ(count(r, "leavingMood", "happy"), 1);
        const nlohmann::json* ui = object(r, "name", "SystemController");
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ((*ui)["currentCoins"].get<float>(), coins);
        const nlohmann::json* emptied = object(r, "name", tray);
        ASSERT_NE(emptied, nullptr);
        EXPECT_EQ((*emptied)["heldProductID"], 0);
        EXPECT_EQ((*emptied)["flags"]["DisableTrash"], true);
    }
};

TEST_F(KitchenScripts, ABurgerIsBuiltCookedAndServed) {
    expectServed("BurgerGame", "GameTutorial", "serve_burger.txt", 8, "Plate01");
}

TEST_F(KitchenScripts, APlainDonutIsFriedAndServed) {
    expectServed("DonutGame", "DonutGameTutorial", "serve_donut.txt", 3, "Tray01");
}

}  // namespace
