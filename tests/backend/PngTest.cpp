/*
 * Checks the PNG writer by reading its output back with pngtest::Decode and comparing the pixels.
 * The checksums are tested against known values separately, because the decoder uses the same
 * functions and would agree with a shared mistake.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/backend/sdl/Png.h"
#include "tests/backend/PngRead.h"

namespace fs = std::filesystem;
using engine::sdl::EncodePng;

namespace {
std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

// The channels follow x and y differently, so swapped axes, rows or channels show up: pixel (3, 1)
// is 3, 1, 2, 252.
std::vector<std::uint8_t> gradient(int w, int h) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.insert(px.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)});
    return px;
}
}  // namespace

TEST(Png, ChecksumsMatchTheirPublishedValues) {
    EXPECT_EQ(engine::sdl::Crc32(bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(engine::sdl::Crc32(bytes("")), 0u);
    EXPECT_EQ(engine::sdl::Adler32(bytes("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(engine::sdl::Adler32(bytes("")), 1u);
}

// Small images fit one stored block; 200 x 100 needs two, which tests the block split.
TEST(Png, ImagesReadBackPixelForPixel) {
    // A 200 x 100 image unpacks to 100 * (200 * 4 + 1) = 80100 bytes, more than the 65535 a stored
    // block can hold.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{200, 100}}) {
        const auto px = gradient(w, h);
        const pngtest::Image img = pngtest::Decode(EncodePng(w, h, px));
        ASSERT_EQ(img.error, "") << w << "x" << h;
        EXPECT_EQ(img.width, w);
        EXPECT_EQ(img.height, h);
        EXPECT_EQ(img.rgba, px) << w << "x" << h;
    }
}

TEST(Png, WritesAFileOrSaysWhyNot) {
    const fs::path dir = fs::temp_directory_path() / ("restaurant-png-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto px = gradient(4, 4);
    std::string error;
    ASSERT_TRUE(engine::sdl::WritePng(dir / "shot.png", 4, 4, px, error)) << error;
    std::ifstream in(dir / "shot.png", std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(pngtest::Decode(file).rgba, px);
    // No temporary file may be left beside the finished picture.
    EXPECT_FALSE(fs::exists(dir / "shot.png.tmp"));

    // The parent directory does not exist, so writing fails and the error has to name the path.
    EXPECT_FALSE(engine::sdl::WritePng(dir / "missing" / "shot.png", 4, 4, px, error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    // A 4 x 4 image needs 64 bytes; with 10 the call must fail and leave no file.
    EXPECT_FALSE(engine::sdl::WritePng(dir / "short.png", 4, 4, std::span(px).first(10), error));
    EXPECT_FALSE(fs::exists(dir / "short.png"));
    fs::remove_all(dir);
}
