#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

#include "app/Session.h"
#include "tests/backend/PngRead.h"

namespace fs = std::filesystem;

// `restaurant --screenshot FILE --seconds S` through the window back end, in SDL's
// offscreen window and with no sound device to speak of.
TEST(WindowRun, ScreenshotOfTheLastFrameOrAClearFailure) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = fs::temp_directory_path() / ("restaurant-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Options o;
    o.seconds = 0.3;
    o.seed = 7;
    o.saveDir = (dir / "save").string();
    o.screenshot = (dir / "shot.png").string();
    ASSERT_EQ(RunWindow(o), 0);

    std::ifstream in(o.screenshot, std::ios::binary);
    const pngtest::Image img = pngtest::Decode(std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}});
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
    fs::remove_all(dir);
}

// The burger level in the window: seated customers stand out against the dining-room wall.
TEST(WindowRun, BurgerLevelShowsItsSeatedCustomers) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = fs::temp_directory_path() / ("restaurant-burger-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Options o;
    o.seconds = 12;
    o.seed = 3;
    o.scene = "BurgerGame";
    o.saveDir = (dir / "save").string();
    o.screenshot = (dir / "shot.png").string();
    ASSERT_EQ(RunWindow(o), 0);
    std::ifstream in(o.screenshot, std::ios::binary);
    const pngtest::Image img = pngtest::Decode(std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}});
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
    fs::remove_all(dir);
}
