#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/prefs/PrefsFile.h"
#include "support/RunBinary.h"
#include "support/RunFixture.h"

namespace {

namespace fs = std::filesystem;

using HeadlessRun = RunFixture;

TEST_F(HeadlessRun, SameSeedSameReport) {
    const std::string report1 = (dir_ / "a.json").string(), report2 = (dir_ / "b.json").string();
    for (const std::string& r : {report1, report2}) {
        fs::remove_all(dir_ / "save");
        ASSERT_EQ(run({"--headless", "--seconds", "20", "--scene", "BurgerGame", "--seed", "7", "--report", r}), 0);
    }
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
    ASSERT_EQ(run({"--headless", "--seconds", "4", "--scene", "BurgerGame", "--pref", "TotalLolipop=int:3", "--pref", "Name=string:a b",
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
        {"--headless", "--seconds", "1", "--fps", "0"},
        {"--headless", "--seconds", "1", "--fps", "1001"},
        // A folder or a device is no script; an empty name is no file at all.
        {"--headless", "--seconds", "1", "--script", dir_.string()},
        {"--headless", "--seconds", "1", "--script", "/dev/null"},
        {"--headless", "--seconds", "1", "--script", ""},
        {"--headless", "--seconds", "1", "--report", ""},
        {"--headless", "--seconds", "1", "--screenshot", ""},
        {"--headless", "--seconds", "1", "--save", ""},
        // Without its length a headless run would play no frame at all, then save.
        {"--headless"},
        {"--headless", "--scene", "BurgerGame", "--level", "2"},
        // A known key given with another type than the game reads it with would be stored
        // and never read: an int "TotalCoins" plays as 0 coins.
        {"--headless", "--seconds", "1", "--pref", "TotalCoins=int:5000"},
        {"--headless", "--seconds", "1", "--pref", "TotalGems=float:5"},
        {"--headless", "--seconds", "1", "--pref", "GameTutorial=int:1"},
        {"--headless", "--seconds", "1", "--pref", "03_Cheese_Level=string:2"},
    };
    // "--save ''" must not fall back on the player's own save folder.
    setenv("XDG_DATA_HOME", (dir_ / "player").c_str(), 1);
    for (const auto& args : cases) {
        std::vector<std::string> a = args;
        a.insert(a.end(), {"--pref", "Marker=int:1"});
        EXPECT_EQ(run(a), 2) << args.back();
        EXPECT_FALSE(fs::exists(dir_ / "save" / "prefs.txt") && std::ifstream(dir_ / "save" / "prefs.txt").peek() != EOF)
            << args.back();
    }
    EXPECT_FALSE(fs::exists(dir_ / "player"));
}

// A save left by a ketchup hint cut short, with ketchup since upgraded: the burger kitchen
// answers the bun and the pause.
TEST_F(HeadlessRun, AHintKeyLeftActiveDoesNotShutTheBurgerKitchen) {
    const std::string script = file("s.txt", "0.5 tap Ingredient_Bun\n1 tap PauseButton\n");
    ASSERT_EQ(run({"--headless", "--seconds", "2", "--scene", "BurgerGame", "--level", "11", "--pref",
                   "GameTutorial=string:Done", "--pref", "GameTutorial_K=string:Active", "--pref",
                   "05_Ketchup_Level=int:2", "--script", script, "--report", path("r.json")}),
              0);
    const nlohmann::json r = report("r.json");
    const nlohmann::json* plate = object(r, "name", "Plate01");
    const nlohmann::json* ui = withField(r, "isPause");
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE((*plate)["flags"]["isBunFull"].get<bool>());
    EXPECT_TRUE((*ui)["isPause"].get<bool>());
}

// The frame rates the runner's own message names, both ends included.
TEST_F(HeadlessRun, FrameRatesFromOneToAThousandRun) {
    EXPECT_EQ(run({"--headless", "--seconds", "2", "--fps", "1"}), 0);
    EXPECT_EQ(run({"--headless", "--seconds", "0.05", "--fps", "1000"}), 0);
}

// Save trouble is told on standard error, once, as it happens; a run whose progress could
// not be saved ends with status 3, its report written all the same.
TEST_F(HeadlessRun, SaveTroubleIsToldAndAnUnsavedRunEndsWithThree) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* told;
        int status;
    };
    const fs::path save = dir_ / "save";
    std::unique_ptr<engine::PrefsFile> otherCopy;
    engine::Log otherLog;
    const Case cases[] = {
        {"a damaged save", [&] { file("save/prefs.txt", "garbage"); },
         "set aside as " , 0},
        {"a save folder that is a file", [&] { fs::remove_all(save); file("save", "x"); },
         "cannot be created", 3},
        {"another copy saving", [&] {
             otherCopy = std::make_unique<engine::PrefsFile>(save, otherLog);
             ASSERT_TRUE(otherCopy->Save(engine::PreferenceStore{}));
         }, "Another copy of the game is saving into", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(save);
        fs::create_directories(save);
        c.prepare();
        testing::internal::CaptureStderr();
        const int status = run({"--headless", "--seconds", "1", "--report", path("r.json")});
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        EXPECT_NE(err.find(c.told), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind("restaurant: ", 0), 0u) << err;
        EXPECT_TRUE(report("r.json").contains("log"));
        otherCopy.reset();
        fs::remove_all(save);
    }
}

// Two copies on one save folder, the second started while the first plays: the first holds
// the folder from its start, before it has saved anything, so the second says at once that it
// will not save (status 3), and the first's progress is all that reaches the disk.
TEST_F(HeadlessRun, ASecondCopyOnTheSameFolderSaysItWillNotSaveAndTheFirstKeepsItsProgress) {
    Options o;
    ASSERT_TRUE(parse({"--headless", "--seconds", "2", "--pref", "MarkA=string:A"}, o));
    {
        Session first;
        first.world().realClock = false;
        std::string error;
        ASSERT_TRUE(first.Prepare(o, error)) << error;

        const BinaryRun second = RunRestaurantBinary(
            {"--headless", "--seconds", "5", "--save", (dir_ / "save").string(), "--pref", "MarkB=string:B"},
            dir_ / "second.err");
        EXPECT_EQ(second.status, kExitNotSaved);
        EXPECT_NE(second.err.find("restaurant: Another copy of the game is saving into " + (dir_ / "save").string() +
                                  "; progress will not be saved this run"),
                  std::string::npos)
            << second.err;
        EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;

        EXPECT_EQ(PlayHeadless(first, o), 0);
    }
    std::stringstream saved;
    for (const char* name : {"prefs.txt", "prefs.backup.txt"}) saved << std::ifstream(dir_ / "save" / name).rdbuf();
    EXPECT_NE(saved.str().find("\"MarkA\""), std::string::npos) << saved.str();
    EXPECT_EQ(saved.str().find("MarkB"), std::string::npos) << saved.str();
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir_ / "save")) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"prefs.txt"});

    // With the first copy gone, the next one saves.
    EXPECT_EQ(run({"--headless", "--seconds", "0.1", "--pref", "MarkC=string:C"}), 0);
}

// A level above a restaurant's first, started straight from a fresh save, plays as it would
// for a player who got there: the kitchen answers its first taps.
TEST_F(HeadlessRun, ALaterLevelStartedDirectlyHasTheEarlierTutorialsDone) {
    struct Case {
        const char* scene;
        const char* script;
        const char* station;
        const char* flag;
    };
    const Case cases[] = {
        {"BurgerGame", "0.5 tap Ingredient_Bun\n", "Plate01", "isBunFull"},
        {"DonutGame", "0.5 tap Ingredient_Donut\n", "Fryer01", "isStoveFull"},
        {"PizzaGame", "0.5 tap Ingredient_Sauce\n1 tap Ingredient_PCheese\n1.5 tap Pan\n", "Oven02", "isStoveFull"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        fs::remove_all(dir_ / "save");
        ASSERT_EQ(run({"--headless", "--seconds", "2", "--scene", c.scene, "--level", "5", "--seed", "1", "--script",
                       file("s.txt", c.script), "--report", path("r.json")}),
                  0);
        const nlohmann::json r = report("r.json");
        const nlohmann::json* station = object(r, "name", c.station);
        ASSERT_NE(station, nullptr);
        EXPECT_TRUE((*station)["flags"][c.flag].get<bool>());
    }

    // The hint of an item new at the level itself still runs; a key already stored is kept.
    fs::remove_all(dir_ / "save");
    ASSERT_EQ(run({"--headless", "--seconds", "0.5", "--scene", "BurgerGame", "--level", "11", "--pref",
                   "CokeTutorial=string:NotDone", "--report", path("r.json")}),
              0);
    std::map<std::string, nlohmann::json> prefs = prefsOf(report("r.json"));
    EXPECT_EQ(prefs["GameTutorial"], "Done");
    EXPECT_EQ(prefs["CokeTutorial"], "NotDone");
    EXPECT_EQ(prefs["GameTutorial_HD"], "Done");
    EXPECT_EQ(prefs["GameTutorial_K"], "Active");  // ketchup comes with level 11
    EXPECT_FALSE(prefs.contains("GameTutorial_T"));

    // Level 1 is the walkthrough itself.
    fs::remove_all(dir_ / "save");
    ASSERT_EQ(run({"--headless", "--seconds", "0.1", "--scene", "PizzaGame", "--report", path("r.json")}), 0);
    EXPECT_FALSE(prefsOf(report("r.json")).contains("PizzaGameTutorial"));
}

// A plain run starts where a player starts: the start-up scene, then the main menu after a
// second, with the first-run stock stored.
TEST_F(HeadlessRun, WithNoSceneTheRunStartsAtStartUpAndReachesTheMainMenuAfterASecond) {
    ASSERT_EQ(run({"--headless", "--seconds", "0.9", "--report", path("early.json")}), 0);
    EXPECT_EQ(report("early.json")["scene"], "Startup");
    fs::remove_all(dir_ / "save");
    ASSERT_EQ(run({"--headless", "--seconds", "1.1", "--report", path("late.json")}), 0);
    const nlohmann::json r = report("late.json");
    EXPECT_EQ(r["scene"], "MainMenu");
    EXPECT_EQ(r["isvideoAd"], 0);
    std::map<std::string, nlohmann::json> prefs;
    for (const auto& p : r["prefs"]) prefs[p["key"].get<std::string>()] = p["value"];
    EXPECT_EQ(prefs["NewUser"], "Yes");
    EXPECT_EQ(prefs["TotalGems"], 10);
    bool musicPlays = false;
    for (const auto& o : r["objects"])
        if (o["tag"] == "BackgroundMusic") musicPlays = o["audio"]["isPlaying"] && !o["audio"]["mute"];
    EXPECT_TRUE(musicPlays);
}

// Any registered scene can be the first; a level belongs to a play scene only.
TEST_F(HeadlessRun, SceneAndLevelChoicesAreCheckedAgainstTheRegisteredScenes) {
    EXPECT_EQ(run({"--headless", "--seconds", "0.1", "--scene", "ShopStage"}), 0);
    EXPECT_EQ(run({"--headless", "--seconds", "0.1", "--scene", "Level", "--pref", "UnlockLevel=int:3"}), 0);
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--scene", "MainMenu", "--level", "3"}, "--level chooses the level of a play scene"},
        {{"--level", "2"}, "not of \"Startup\""},
        {{"--scene", "Kitchen"}, "unknown scene \"Kitchen\" (Startup, MainMenu, ShopStage, BurgerGame"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--headless", "--seconds", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(args), 2) << c.message;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.message), std::string::npos) << c.message;
    }
    const std::string usage = UsageText();
    EXPECT_NE(usage.find("Startup, MainMenu, ShopStage, BurgerGame, DonutGame, PizzaGame, Level"), std::string::npos)
        << usage;
}

// Stores a value, then asks to quit, on the given frame: as the exit dialog's yes does.
class Quitter : public engine::Behaviour<Quitter> {
public:
    std::uint64_t onFrame = 10;
    void Update() override {
        if (world().time.frameCount != onFrame) return;
        world().prefs.SetInt("QuitMarker", 1);
        world().Quit();
    }
};

TEST_F(HeadlessRun, AQuitEndsTheRunAfterItsFrameWithTheSaveAndTheReport) {
    Options o;
    ASSERT_TRUE(parse({"--headless", "--seconds", "10", "--report", path("r.json")}, o));
    Session session;
    session.world().realClock = false;
    std::string error;
    ASSERT_TRUE(session.Prepare(o, error)) << error;
    session.world().CreateObject("Quitter").AddComponent<Quitter>();
    EXPECT_EQ(PlayHeadless(session, o), 0);

    const nlohmann::json r = report("r.json");
    EXPECT_EQ(r["frames"], 10);
    EXPECT_EQ(r["quit"], true);
    engine::Log log;
    engine::PreferenceStore saved;
    engine::PrefsFile(dir_ / "save", log).Load(saved);
    EXPECT_EQ(saved.GetInt("QuitMarker", 0), 1);
}

}  // namespace
