#include <filesystem>
#include <string>

#include "support/RunFixture.h"

namespace {

class KitchenScripts : public RunFixture {
protected:
    // The coins credited and the customers who left happy in the run's report.
    void expectServed(const std::string& scene, const std::string& tutorial, const std::string& scriptName,
                      float coins, const std::string& tray) {
        ASSERT_EQ(run({"--headless", "--seconds", "12", "--scene", scene, "--level", "2", "--seed", "1", "--pref",
                       tutorial + "=string:Done", "--script", keptScript(scriptName), "--report", path("r.json")}),
                  0);
        const nlohmann::json r = report("r.json");
        int happy = 0;
        bool scored = false, emptied = false;
        for (const auto& o : r["objects"]) {
            if (o.contains("leavingMood") && o["leavingMood"] == "happy") ++happy;
            if (o["name"] == "SystemController") scored = o["currentCoins"].get<float>() == coins;
            if (o["name"] == tray) emptied = o["heldProductID"] == 0 && o["flags"]["DisableTrash"] == true;
        }
        EXPECT_EQ(happy, 1);
        EXPECT_TRUE(scored);
        EXPECT_TRUE(emptied);
    }
};

TEST_F(KitchenScripts, ABurgerIsBuiltCookedAndServed) {
    expectServed("BurgerGame", "GameTutorial", "serve_burger.txt", 8, "Plate01");
}

TEST_F(KitchenScripts, APlainDonutIsFriedAndServed) {
    expectServed("DonutGame", "DonutGameTutorial", "serve_donut.txt", 3, "Tray01");
}

}  // namespace
