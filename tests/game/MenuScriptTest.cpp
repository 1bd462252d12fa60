#include <filesystem>
#include <string>

#include "support/RunFixture.h"

namespace {

using MenuScript = RunFixture;

// A plain run from a fresh save, stopped at moments along the kept script: where it stands,
// and the loading bar filling on the way to the restaurant selection.
TEST_F(MenuScript, AFreshSaveGoesFromStartUpThroughTheMenuToTheSelectionAndBack) {
    struct Moment {
        const char* seconds;
        const char* scene;
    };
    const Moment moments[] = {{"0.9", "Startup"}, {"1.5", "MainMenu"}, {"2.54", "MainMenu"},
                              {"3.5", "ShopStage"}, {"5", "MainMenu"}};
    for (const Moment& m : moments) {
        std::filesystem::remove_all(path("save"));
        ASSERT_EQ(run({"--headless", "--seconds", m.seconds, "--seed", "1", "--script",
                       keptScript("menus_round_trip.txt"), "--report", path("r.json")}),
                  0)
            << m.seconds;
        const nlohmann::json r = report("r.json");
        EXPECT_EQ(r["scene"], m.scene) << m.seconds;
        if (std::string(m.scene) != "Startup") {
            EXPECT_EQ(prefsOf(r)["NewUser"], "Yes") << m.seconds;
            EXPECT_EQ(prefsOf(r)["TotalGems"], 10) << m.seconds;
        }
    }

    // Just after the tap on play the bar fills, frame by frame, under the menu.
    float fill = 0;
    for (const char* seconds : {"2.54", "2.6", "2.64"}) {
        std::filesystem::remove_all(path("save"));
        ASSERT_EQ(run({"--headless", "--seconds", seconds, "--seed", "1", "--script",
                       keptScript("menus_round_trip.txt"), "--report", path("r.json")}),
                  0);
        const nlohmann::json r = report("r.json");
        ASSERT_EQ(r["scene"], "MainMenu") << seconds;
        const nlohmann::json* bar = object(r, "name", "loadingBar");
        ASSERT_NE(bar, nullptr) << seconds;
        const float now = (*bar)["fillAmount"].get<float>();
        EXPECT_GT(now, fill) << seconds;
        fill = now;
    }
}

// The back key on the main menu opens the exit dialog; yes ends the run there, with exit 0 and
// the save written.
TEST_F(MenuScript, YesOnTheExitDialogEndsTheRunWithTheSaveWritten) {
    const std::string script = file("exit.txt", "2.5 back\n3.5 tap ExitYesButton\n");
    ASSERT_EQ(run({"--headless", "--seconds", "20", "--script", script, "--report", path("r.json")}), 0);
    const nlohmann::json r = report("r.json");
    EXPECT_EQ(r["scene"], "MainMenu");
    EXPECT_LT(r["time"].get<double>(), 4);
    EXPECT_TRUE(std::filesystem::exists(path("save")));
    EXPECT_FALSE(std::filesystem::is_empty(path("save")));
}

}  // namespace
