#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>

#include "app/Session.h"
#include "engine/backend/sdl/Desktop.h"
#include "game/art/GameArt.h"
#include "support/RunBinary.h"
#include "tests/backend/PngRead.h"

namespace fs = std::filesystem;

namespace {

// `restaurant --screenshot FILE --seconds S` through the window back end, in SDL's offscreen
// window and with no sound device to speak of, with a folder of its own.
class WindowRun : public ::testing::Test {
protected:
    WindowRun()
        : dir(fs::temp_directory_path() / ("restaurant-window-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::create_directories(dir);
        options.saveDir = (dir / "save").string();
        options.screenshot = (dir / "shot.png").string();
    }
    ~WindowRun() override { fs::remove_all(dir); }

    pngtest::Image shot() const {
        std::ifstream in(options.screenshot, std::ios::binary);
        return pngtest::Decode(std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}});
    }

    // The notice's dark band: every 64th pixel of row 4 is dark.
    static bool noticeBandAcrossTheTop(const pngtest::Image& img) {
        for (int x = 0; x < img.width; x += 64) {
            const std::size_t i = (static_cast<std::size_t>(4) * img.width + static_cast<std::size_t>(x)) * 4;
            if (!(img.rgba[i] < 80 && img.rgba[i + 1] < 60 && img.rgba[i + 2] < 60)) return false;
        }
        return true;
    }

    fs::path dir;
    Options options;
};

}  // namespace

TEST_F(WindowRun, ScreenshotOfTheLastFrameOrAClearFailure) {
    Options& o = options;
    o.seconds = 0.3;
    o.seed = 7;
    ASSERT_EQ(RunWindow(o), 0);

    const pngtest::Image img = shot();
    ASSERT_EQ(img.error, "");
    EXPECT_EQ(img.width, 1280);
    EXPECT_EQ(img.height, 800);
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < img.rgba.size() && colours.size() < 3; i += 4 * 997)
        colours.insert(img.rgba[i] | (img.rgba[i + 1] << 8) | (img.rgba[i + 2] << 16));
    EXPECT_GE(colours.size(), 3u) << "the screenshot is flat";

    o.screenshot = (dir / "no such folder" / "shot.png").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunWindow(o), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no such folder"), std::string::npos);
}

// The burger level in the window: seated customers stand out against the dining-room wall.
TEST_F(WindowRun, BurgerLevelShowsItsSeatedCustomers) {
    options.seconds = 0.3;
    options.seed = 3;
    options.scene = "BurgerGame";
    // Past the first-level walkthrough, which would hold the level still for its first taps.
    options.prefs.push_back({"GameTutorial", "string", "Done"});
    Session session;
    std::string error;
    ASSERT_TRUE(session.Prepare(options, error)) << error;
    // The level's first 12 s at the game's pace, without waiting for the clock: customers
    // walk in and sit down; then the window plays on and draws them.
    for (int frame = 0; frame < 12 * 30; ++frame) session.world().Step(1.0f / 30);
    ASSERT_EQ(PlayWindow(session, options), 0);
    const pngtest::Image img = shot();
    ASSERT_EQ(img.error, "");

    // Torso height of a seated customer, at each seat's x (camera size 5.5 on a 16:10 screen).
    auto pixel = [&](float wx, float wy) {
        const int px = static_cast<int>((wx / (5.5f * 1.6f) + 1) / 2 * static_cast<float>(img.width));
        const int py = static_cast<int>((1 - wy / 5.5f) / 2 * static_cast<float>(img.height));
        const std::size_t i = (static_cast<std::size_t>(py) * img.width + static_cast<std::size_t>(px)) * 4;
        return std::array<int, 3>{img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
    };
    const std::array<int, 3> wall = pixel(-8.3f, 1.2f);
    int standingOut = 0;
    for (float seat : {-6.0f, -2.0f, 2.0f, 6.0f}) {
        const auto p = pixel(seat, 1.2f);
        if (std::abs(p[0] - wall[0]) + std::abs(p[1] - wall[1]) + std::abs(p[2] - wall[2]) > 90) ++standingOut;
    }
    EXPECT_GE(standingOut, 3);
}

// A window run that cannot save says so in one line on standard error and in a notice over
// the top of the window, and ends with status 3.
TEST_F(WindowRun, ASaveFolderItCannotUseIsToldOnceAndOnScreen) {
    std::ofstream(dir / "save") << "x";  // a file where the folder should be
    options.seconds = 0.3;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunWindow(options), kExitNotSaved);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("restaurant: Save folder " + (dir / "save").string() + " cannot be created"), std::string::npos)
        << err;
    EXPECT_NE(err.find("progress will not be saved"), std::string::npos) << err;

    // The notice's dark band runs across the top of the frame.
    const pngtest::Image img = shot();
    ASSERT_EQ(img.error, "");
    EXPECT_TRUE(noticeBandAcrossTheTop(img));
}

// A notice of the game's (a page that needs a connection) shows in the same band.
TEST_F(WindowRun, AGameNoticeShowsAcrossTheTop) {
    options.seconds = 0.3;
    Session session;
    std::string error;
    ASSERT_TRUE(session.Prepare(options, error)) << error;
    session.world().notices.push_back("Needs a connection");
    EXPECT_EQ(PlayWindow(session, options), 0);
    EXPECT_TRUE(session.world().notices.empty());  // taken by the window
    const pngtest::Image img = shot();
    ASSERT_EQ(img.error, "");
    EXPECT_TRUE(noticeBandAcrossTheTop(img));
}

namespace {
// Stores a value and asks to quit in its fifth frame, as the exit dialog's yes does.
class WindowQuitter : public engine::Behaviour<WindowQuitter> {
public:
    int frames = 0;
    void Update() override {
        if (++frames != 5) return;
        world().prefs.SetInt("QuitMarker", 1);
        world().Quit();
    }
};
}  // namespace

TEST_F(WindowRun, AQuitClosesTheWindowAfterItsFrameAndSaves) {
    options.seconds = 600;  // the quit, not the clock, ends this run
    Session session;
    std::string error;
    ASSERT_TRUE(session.Prepare(options, error)) << error;
    session.world().CreateObject("Quitter").AddComponent<WindowQuitter>();
    EXPECT_EQ(PlayWindow(session, options), 0);
    EXPECT_EQ(session.world().time.frameCount, 5u);
    EXPECT_EQ(shot().error, "");  // the quitting frame is the last one drawn
    engine::Log log;
    engine::PreferenceStore saved;
    engine::PrefsFile(dir / "save", log).Load(saved);
    EXPECT_EQ(saved.GetInt("QuitMarker", 0), 1);
}

// The window keeps the game's target frame rate by sleeping: half a second at the game's own
// 30 frames a second, from a run that starts at a map rather than the main menu, draws about
// 15 frames, and one at 10 frames a second about 5; never the 30 of a 60 a second pace.
TEST_F(WindowRun, KeepsTheTargetFrameRateBySleeping) {
    options.seconds = 0.5;
    options.screenshot.clear();
    const struct {
        const char* scene;
        int rate;  // 0: the game's own
        std::uint64_t most;
    } cases[] = {{"Level", 0, 18}, {"Startup", 10, 7}};
    for (const auto& c : cases) {
        options.scene = c.scene;
        Session session;
        std::string error;
        ASSERT_TRUE(session.Prepare(options, error)) << error;
        if (c.rate) session.world().targetFrameRate = c.rate;
        EXPECT_EQ(PlayWindow(session, options), 0);
        EXPECT_GE(session.world().time.frameCount, 2u) << c.scene;
        EXPECT_LE(session.world().time.frameCount, c.most) << c.scene;
    }
}

// The window draws a frame only where it differs from the one before. On the main menu, a
// map and a busy level, frames drawn that way over two seconds match, pixel for pixel, the
// same frames drawn whole in a window of their own.
TEST_F(WindowRun, FramesDrawnOverTheLastMatchTheSameFramesDrawnWhole) {
    const struct {
        const char* scene;
        std::optional<int> level;
    } screens[] = {{"MainMenu", {}}, {"Level", {}}, {"PizzaGame", 30}};
    engine::sdl::DesktopSettings settings;
    settings.sound = false;
    settings.looks = game::GameLooks();
    for (const auto& s : screens) {
        options.scene = s.scene;
        options.level = s.level;
        options.seed = 1;
        Session session;
        std::string error;
        ASSERT_TRUE(session.Prepare(options, error)) << error;
        engine::World& world = session.world();
        auto kept = engine::sdl::Desktop::Open(settings, error);
        ASSERT_TRUE(kept) << error;
        for (int frame = 1; frame <= 60; ++frame) {
            kept->PumpEvents(world);
            world.Step(1.0f / 30);
            kept->Draw(world);
            if (frame % 20 == 0) {
                engine::sdl::Frame over, whole;
                ASSERT_TRUE(kept->Capture(over, error)) << error;
                auto fresh = engine::sdl::Desktop::Open(settings, error);
                ASSERT_TRUE(fresh) << error;
                fresh->PumpEvents(world);
                fresh->Draw(world);
                ASSERT_TRUE(fresh->Capture(whole, error)) << error;
                ASSERT_EQ(over.rgba.size(), whole.rgba.size());
                int differing = 0;
                for (std::size_t i = 0; i < over.rgba.size(); i += 4)
                    if (!std::equal(&over.rgba[i], &over.rgba[i] + 3, &whole.rgba[i])) ++differing;
                EXPECT_EQ(differing, 0) << s.scene << " frame " << frame;
            }
            kept->Present();
        }
    }
}

// A window and a headless copy on one save folder, either started first: the first holds the
// folder from its start; the second says it will not save (status 3), leaves the first's
// log alone, and nothing of it reaches the disk.
TEST_F(WindowRun, BesideAHeadlessCopyOnTheSameFolderTheSecondDoesNotSave) {
    const fs::path save = dir / "save";
    for (const bool windowFirst : {true, false}) {
        SCOPED_TRACE(windowFirst ? "window first" : "headless first");
        fs::remove_all(save);
        Options first = options;
        first.seconds = 0.3;
        first.headless = !windowFirst;
        first.prefs = {{"MarkA", "string", "A"}};
        Session session;
        session.world().realClock = windowFirst;
        std::string error;
        ASSERT_TRUE(session.Prepare(first, error)) << error;
        const std::string firstLog = "the first copy's log\n";
        if (!windowFirst) std::ofstream(save / "restaurant.log") << firstLog;

        std::vector<std::string> args{"--seconds", "0.5", "--save", save.string(), "--pref", "MarkB=string:B"};
        if (windowFirst) args.insert(args.begin(), "--headless");
        const BinaryRun second =
            RunRestaurantBinary(args, dir / "second.err", {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
        EXPECT_EQ(second.status, kExitNotSaved);
        EXPECT_NE(second.err.find("restaurant: Another copy of the game is saving into " + save.string() +
                                  "; progress will not be saved this run"),
                  std::string::npos)
            << second.err;
        if (!windowFirst) {
            std::stringstream log;
            log << std::ifstream(save / "restaurant.log").rdbuf();
            EXPECT_EQ(log.str(), firstLog);
        }

        EXPECT_EQ(windowFirst ? PlayWindow(session, first) : PlayHeadless(session, first), 0);
        std::stringstream saved, backup;
        saved << std::ifstream(save / "prefs.txt").rdbuf();
        backup << std::ifstream(save / "prefs.backup.txt").rdbuf();
        EXPECT_NE(saved.str().find("\"MarkA\""), std::string::npos) << saved.str();
        EXPECT_EQ((saved.str() + backup.str()).find("MarkB"), std::string::npos) << saved.str() << backup.str();
    }
}
