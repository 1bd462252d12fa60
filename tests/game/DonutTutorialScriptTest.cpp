#include <map>
#include <string>

#include "support/RunFixture.h"

namespace {

using DonutTutorialScript = RunFixture;

// Real taps through the runner take a fresh save through the first donut; the level then
// runs with the donut bin open.
TEST_F(DonutTutorialScript, AFreshSaveFinishesTheFirstDonutWalkthrough) {
    ASSERT_EQ(run({"--headless", "--seconds", "16", "--scene", "DonutGame", "--level", "1", "--seed", "1", "--script",
                   keptScript("donut_tutorial.txt"), "--report", path("r.json")}),
              0);
    const nlohmann::json r = report("r.json");
    EXPECT_EQ(r["timeScale"], 1.0);
    std::map<std::string, nlohmann::json> prefs = prefsOf(r);
    EXPECT_EQ(prefs["DonutGameTutorial"], "Done");
    EXPECT_EQ(prefs["D_TutClick"], 2);
    EXPECT_EQ(prefs["Tut_Active"], "Active");
    const nlohmann::json* ui = object(r, "name", "SystemController");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ((*ui)["currentCoins"].get<float>(), 3.0f) << "one donut served";
}

}  // namespace
