/*
 * Tests the SDL window back end end to end: a test puts objects in a World, draws a frame, reads
 * the pixels back and compares colours at points worked out from the camera. The fixture opens a
 * 320x200 window and a camera showing 10 world units of height, so one unit is 20 pixels and the
 * world origin lands on pixel (160, 100). Input goes the other way: SDL events are queued and take
 * effect at the next PumpEvents, which writes them to world.input. The sample coordinates in the
 * tests rest on that scale, so changing the window size or the camera's size moves them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "engine/backend/sdl/Desktop.h"
#include "engine/backend/sdl/Png.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Text.h"
#include "tests/backend/PngRead.h"

using engine::sdl::Desktop;
using engine::sdl::Frame;

namespace {

struct Rgb {
    int r, g, b;
};

// The window back end drawing a small scene of its own into SDL's invisible offscreen window.
class DesktopTest : public ::testing::Test {
protected:
    // SDL chooses its video driver from this variable when video starts, so it has to be set
    // before the first Desktop::Open.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // A fatal failure in open() keeps the test body from running, because gtest skips the body
    // when SetUp has failed fatally.
    void SetUp() override {
        open({});
        auto& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform.localPosition = {0, 0, -10};
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
    }

    // Opens or replaces the window while the world and its objects stay as they are. Size, sound
    // and the two looks are overwritten here; other settings, such as a font path, pass through
    // from the caller. The ASSERTs leave just this function, and desktop is null if opening
    // failed.
    void open(engine::sdl::DesktopSettings s) {
        desktop.reset();
        s.width = 320;
        s.height = 200;
        s.sound = false;
        s.looks["box"] = {{engine::LookPart{.round = 0, .outlined = false}}};
        s.looks["apple"] = {{engine::LookPart{.icon = "🍎"}}};
        std::string error;
        desktop = Desktop::Open(s, error);
        ASSERT_TRUE(desktop) << error;
        ASSERT_TRUE(desktop->PumpEvents(world));
    }

    // Returns the new component so that a test can go on to change its layer, order or enabled
    // state. With the fixture's camera, a box at x = 3 with scale 2 covers pixel columns 200 to
    // 240.
    engine::SpriteRenderer& sprite(const std::string& name, const std::string& image, engine::Vec3 pos,
                                   engine::Vec3 scale, engine::Color color) {
        auto& o = world.CreateObject(name);
        o.transform.localPosition = pos;
        o.transform.localScale = scale;
        auto& s = o.AddComponent<engine::SpriteRenderer>();
        s.sprite = image;
        s.color = color;
        return s;
    }

    // Runs one whole frame. Pumping first lets a resize or queued input count for this frame, and
    // the capture comes before Present because SDL makes no promise about the back buffer
    // afterwards. The checks are EXPECTs since gtest's ASSERT macros need a function returning
    // void.
    Frame draw() {
        EXPECT_TRUE(desktop->PumpEvents(world));
        desktop->Draw(world);
        Frame f;
        std::string error;
        EXPECT_TRUE(desktop->Capture(f, error)) << error;
        desktop->Present();
        return f;
    }

    // Pixels are four bytes each, row by row from the top. Fractions are cut off, so (160.7,
    // 100.2) reads pixel (160, 100), at byte (100 * 320 + 160) * 4 = 128640. There is no bounds
    // check, so the point must lie inside the frame.
    static Rgb at(const Frame& f, float x, float y) {
        const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width) + static_cast<std::size_t>(x)) * 4;
        return {f.rgba[i], f.rgba[i + 1], f.rgba[i + 2]};
    }
    // Compares channel by channel, limit included: {243, 12, 0} still counts as {255, 0, 0}, while
    // {242, 0, 0} does not.
    static bool near(const Rgb& a, const Rgb& b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // The camera keeps channels as 0 to 1, the frame as bytes, so 0.8 becomes 204. Reading it from
    // the camera keeps the tests independent of the default colour.
    Rgb background() const {
        const auto& c = camera->backgroundColor;
        return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                static_cast<int>(std::lround(c.b * 255))};
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error, so the check catches both failures. SDL copies the event, so the local one
    // may go out of scope.
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Queues one half of a click, the press by default; the release needs a second call with down
    // = false. Coordinates are window pixels, bars included, and the window ID comes from the
    // current desktop, so an event queued before open() would name the old window.
    void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT, bool down = true) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(desktop->window());
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }

    engine::World world;
    // Points at the component that SetUp adds to the world and does not own it.
    engine::Camera* camera = nullptr;
    // Declared after world, so the window is destroyed before the world it draws.
    std::unique_ptr<Desktop> desktop;
};

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

}  // namespace

// Takes the picture through a PNG file and back, so the capture, the writer and the file's
// contents are checked together.
TEST_F(DesktopTest, ScreenshotShowsTheSceneOnItsBackground) {
    sprite("Centre", "box", {0, 0, 0}, {2, 2, 1}, kRed);
    const Frame f = draw();
    ASSERT_EQ(f.width, 320);
    ASSERT_EQ(f.height, 200);

    // The process ID keeps test runs going on at the same time from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("restaurant-shot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(engine::sdl::WritePng(file, f.width, f.height, f.rgba, error)) << error;
    std::ifstream in(file, std::ios::binary);
    const pngtest::Image img = pngtest::Decode(std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}});
    // Removed before the decode result is checked, so a bad picture does not leave the file
    // behind.
    std::filesystem::remove(file);
    ASSERT_EQ(img.error, "");

    // The box is 40 pixels wide around (160, 100), so the centre is red and the four corner
    // samples, one pixel in from the edges, see background.
    const std::uint8_t* c = img.at(160, 100);
    EXPECT_GT(c[0], 200);
    EXPECT_LT(c[1], 60);
    EXPECT_LT(c[2], 60);
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{318, 1}, std::pair{1, 198}, std::pair{318, 198}}) {
        const std::uint8_t* p = img.at(x, y);
        EXPECT_TRUE(near({p[0], p[1], p[2]}, background())) << x << "," << y;
    }
}

// The play area keeps the canvas's proportions at any window shape, with bars on the other
// sides: a sprite is drawn where the camera puts it inside the area, a click there reads
// back as that world point, and the kitchen's corners stay inside the window.
TEST_F(DesktopTest, LetterboxedPlayAreaMapsPixelsToTheWorldAtOtherShapes) {
    // The expected areas keep the 320:200 shape. In 500x500 the width decides: 500 * 200 / 320 =
    // 312.5 gives height 313, and the 187 rows left over put the top at 93. In 600x200 the height
    // decides: width 320, with 140 columns on either side.
    sprite("Marker", "box", {3, 2, 0}, {1, 1, 1}, kBlue);
    const struct {
        int w, h;
        engine::sdl::PlayArea area;
    } cases[] = {{320, 200, {0, 0, 320, 200}}, {500, 500, {0, 93, 500, 313}}, {600, 200, {140, 0, 320, 200}}};
    for (const auto& c : cases) {
        // The new size is picked up by the PumpEvents inside draw(), so the play area is read
        // after that call.
        SDL_SetWindowSize(desktop->window(), c.w, c.h);
        const Frame f = draw();
        ASSERT_EQ(f.width, c.w);
        const engine::sdl::PlayArea a = desktop->playArea();
        EXPECT_EQ(a.x, c.area.x) << c.w << "x" << c.h;
        EXPECT_EQ(a.y, c.area.y) << c.w << "x" << c.h;
        EXPECT_EQ(a.width, c.area.width) << c.w << "x" << c.h;
        EXPECT_EQ(a.height, c.area.height) << c.w << "x" << c.h;
        // The world's screen is the play area without the bars, which is why the area's offset is
        // added to screen points below.
        ASSERT_EQ(world.screen.width, a.width);
        ASSERT_EQ(world.screen.height, a.height);
        // the camera's whole view (the kitchen) lies inside the window
        const float halfWidth = camera->orthographicSize * static_cast<float>(a.width) / static_cast<float>(a.height);
        // Two opposite corners are enough to bound the view. Half a pixel of slack allows for the
        // area's rounding to whole pixels.
        for (const auto& [x, y] : {std::pair{-halfWidth, -5.0f}, std::pair{halfWidth, 5.0f}}) {
            const engine::Vec3 corner = camera->WorldToScreenPoint({x, y, 0});
            EXPECT_GE(corner.x + static_cast<float>(a.x), -0.5f);
            EXPECT_LE(corner.x + static_cast<float>(a.x), static_cast<float>(c.w) + 0.5f);
            EXPECT_GE(corner.y + static_cast<float>(a.y), -0.5f);
            EXPECT_LE(corner.y + static_cast<float>(a.y), static_cast<float>(c.h) + 0.5f);
        }
        // For 600x200 the marker's x is 160 + 3 * 20 = 220 inside the area and 220 + 140 = 360 in
        // the window.
        const engine::Vec3 p = camera->WorldToScreenPoint({3, 2, 0});
        const float wx = p.x + static_cast<float>(a.x), wy = p.y + static_cast<float>(a.y);
        EXPECT_TRUE(near(at(f, wx, wy), {0, 0, 255})) << c.w << "x" << c.h;
        // Pixel (5, 5) lies in the upper bar when the area starts at row 93; it must not have the
        // camera's background colour.
        if (a.y > 0) {
            EXPECT_FALSE(near(at(f, 5, 5), background())) << "bars above and below";
        }
        if (a.x > 0) {
            EXPECT_FALSE(near(at(f, 5, 100), background())) << "bars left and right";
        }

        // Cutting to whole pixels loses less than one pixel, which is at most 1/20 = 0.05 units at
        // these sizes, hence the tolerance below.
        click(static_cast<int>(wx), static_cast<int>(wy));
        // Cleared so that the press from the previous window shape cannot pass for this one.
        world.input = {};
        ASSERT_TRUE(desktop->PumpEvents(world));
        ASSERT_TRUE(world.input.pointerDown);
        const engine::Vec3 back = camera->ScreenToWorldPoint(world.input.pointerX, world.input.pointerY);
        EXPECT_NEAR(back.x, 3, 0.05);
        EXPECT_NEAR(back.y, 2, 0.05);
    }
}

// Icons come from the colour-emoji font in their own colours; a sprite nobody gave a look is
// a marked grey box, not a guess from its name.
TEST_F(DesktopTest, IconsKeepTheirColoursAndAMissingLookIsMarked) {
    sprite("Apple", "apple", {-4, 0, 0}, {3, 3, 1}, engine::Color::white());
    sprite("Unknown", "tomato_soup", {4, 0, 0}, {3, 3, 1}, kBlue);
    const Frame f = draw();
    // The apple is 60 pixels square around (80, 100), so the loops cover exactly its box. Counting
    // red pixels, over 200 of 3600, avoids depending on the font's exact drawing.
    int red = 0;
    for (int y = 70; y < 130; ++y)
        for (int x = 50; x < 110; ++x) {
            const Rgb c = at(f, static_cast<float>(x), static_cast<float>(y));
            if (c.r > 150 && c.g < 90 && c.b < 90) ++red;
        }
    EXPECT_GT(red, 200) << "the apple is drawn red";
    // The unknown sprite covers columns 210 to 270 and rows 70 to 130; this point is 10 pixels
    // below its top edge.
    const Rgb marked = at(f, 240, 80);
    EXPECT_NEAR(marked.r, marked.b, 30);  // grey, not the blue tint: nothing was guessed
    EXPECT_FALSE(near(marked, background()));
}

TEST_F(DesktopTest, DrawOrderIsLayerThenOrderThenDepthThenCreation) {
    // A is red and made first, B is blue and made second, both on the same spot, so the centre
    // pixel tells which was drawn last. The camera sits at z = -10, so z = -1 is nearer than 0.
    // The last two cases give the losing layer the better order and depth, to show that neither
    // outweighs the layer.
    const struct {
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        bool aOnTop;
    } cases[] = {
        {"Default", 0, 0, "Default", 0, 0, false},      // made later is drawn later
        {"Default", 5, 0, "Default", 0, 0, true},       // higher order on top
        {"Default", 0, -1, "Default", 0, 0, true},      // nearer the camera on top
        {"Foreground", 0, 0, "Default", 9, -1, true},   // the layer decides first
        {"Background", 9, -1, "Default", 0, 0, false},
    };
    for (const auto& c : cases) {
        auto& a = sprite("A", "box", {0, 0, c.zA}, {2, 2, 1}, kRed);
        a.sortingLayer = c.layerA;
        a.sortingOrder = c.orderA;
        auto& b = sprite("B", "box", {0, 0, c.zB}, {2, 2, 1}, kBlue);
        b.sortingLayer = c.layerB;
        b.sortingOrder = c.orderB;
        const Rgb centre = at(draw(), 160, 100);
        EXPECT_TRUE(near(centre, c.aOnTop ? Rgb{255, 0, 0} : Rgb{0, 0, 255}))
            << c.layerA << " " << c.orderA << " " << c.zA << " vs " << c.layerB << " " << c.orderB << " " << c.zB;
        // The pair has to be gone before the next case, or its boxes would still cover the centre.
        // The short step lets the world run between destroying them and adding new ones.
        world.Destroy(&a.gameObject());
        world.Destroy(&b.gameObject());
        world.Step(0.01f);
    }
}

TEST_F(DesktopTest, HiddenThingsAreNotDrawn) {
    auto& off = sprite("Off", "box", {0, 0, 0}, {2, 2, 1}, kRed);
    off.gameObject().SetActive(false);
    auto& disabled = sprite("Disabled", "box", {-3, 0, 0}, {2, 2, 1}, kRed);
    disabled.SetEnabled(false);
    sprite("NoImage", "", {3, 0, 0}, {2, 2, 1}, kRed);
    const Frame f = draw();
    // World x of 0, -3 and 3 gives columns 160, 100 and 220, the middle of each sprite, so one
    // drawn by mistake would show here.
    for (const float x : {160.0f, 100.0f, 220.0f}) EXPECT_TRUE(near(at(f, x, 100), background())) << x;
}

// The cut-off is the filled share of the bar: 0.25 of 160 pixels fills roughly columns 80 to 120,
// so x = 100 is filled and x = 200 is not. Green 0.8 reads back as 204.
TEST_F(DesktopTest, CutOffFillsATimerBar) {
    auto& o = world.CreateObject("ProcessBar_Grill01");
    o.transform.localScale = {8, 1, 1};
    auto& m = o.AddComponent<engine::MeshRenderer>();
    m.mesh = "bar";
    m.material.SetColor("_Color", {0, 0.8f, 0, 1});
    m.material.SetFloat("_Cutoff", 0.25f);
    const Frame f = draw();
    // the bar spans x 80..240 on screen; a quarter of it is filled from the left
    EXPECT_TRUE(near(at(f, 100, 100), {0, 204, 0}, 20));
    // The unfilled part must be darker than the fill yet distinct from the background, so the
    // bar's whole length stays visible.
    const Rgb empty = at(f, 200, 100);
    EXPECT_LT(empty.g, 120);
    EXPECT_FALSE(near(empty, background(), 40));
}

TEST_F(DesktopTest, TextIsDrawnAndAMissingFontOnlyTurnsTextOff) {
    auto& label = world.CreateObject("Score");
    label.transform.localPosition = {0, 0, 0};
    auto& t = label.AddComponent<engine::Text>();
    t.text = "8888";
    t.color = {0, 0, 0, 1};
    t.fontSize = 60;
    // Counts dark pixels in an 80x40 patch around the label's centre. The background's red must be
    // 80 or more for this to count ink alone, which the zero expected without a font also
    // confirms.
    auto inkAround = [&](const Frame& f) {
        int dark = 0;
        for (int y = 80; y < 120; ++y)
            for (int x = 120; x < 200; ++x)
                if (at(f, static_cast<float>(x), static_cast<float>(y)).r < 80) ++dark;
        return dark;
    };
    EXPECT_GT(inkAround(draw()), 50);

    engine::sdl::DesktopSettings noFont;
    noFont.regularFont = "/nonexistent/font.ttf";
    // The same world is drawn in a new window. open() leaves the font path alone, and its ASSERTs
    // require the window to open even though the font file does not exist.
    open(noFont);
    EXPECT_EQ(inkAround(draw()), 0);
}

TEST_F(DesktopTest, ClicksEscapeAndClosingReachTheWorld) {
    // At the fixture's size there are no bars, so window pixels and pointer coordinates are the
    // same.
    click(40, 30);
    ASSERT_TRUE(desktop->PumpEvents(world));
    EXPECT_TRUE(world.input.pointerDown);
    EXPECT_FLOAT_EQ(world.input.pointerX, 40);
    EXPECT_FLOAT_EQ(world.input.pointerY, 30);

    // Clears the left press so that pointerDown can be set again only by the events queued next.
    world.input = {};
    click(40, 30, SDL_BUTTON_RIGHT);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(desktop->window());
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    push(key);
    ASSERT_TRUE(desktop->PumpEvents(world));
    EXPECT_FALSE(world.input.pointerDown);  // only the left button is the pointer
    EXPECT_TRUE(world.input.backDown);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // PumpEvents reports a request to close by returning false, which ends the caller's loop.
    EXPECT_FALSE(desktop->PumpEvents(world));
}

// A press, moves while held and the release: where it went down, the drag, and where it went up.
TEST_F(DesktopTest, APressDraggedAndReleasedReachesTheWorld) {
    // Row 200 is one past the last row of the window, and the move goes on to 210: the expected
    // pressY of 200 shows that the position is not clamped to the window.
    click(100, 200);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(desktop->window());
    e.motion.x = 160;
    e.motion.y = 210;
    e.motion.xrel = 60;
    e.motion.yrel = 10;
    // Press and move are queued together, so one pump has to handle both: the press point stays at
    // (100, 200) while dragX becomes 160 - 100 = 60.
    push(e);
    ASSERT_TRUE(desktop->PumpEvents(world));
    EXPECT_TRUE(world.input.pointerDown);
    EXPECT_TRUE(world.input.pointerHeld);
    EXPECT_FALSE(world.input.pointerUp);
    EXPECT_FLOAT_EQ(world.input.pressX, 100);
    EXPECT_FLOAT_EQ(world.input.pressY, 200);
    EXPECT_FLOAT_EQ(world.input.dragX, 60);
    // The pointer fields are checked straight after pumping, but dragging is checked after the
    // world has taken a step.
    world.Step(1.0f / 30);
    EXPECT_TRUE(world.input.dragging);

    click(170, 215, SDL_BUTTON_LEFT, false);
    ASSERT_TRUE(desktop->PumpEvents(world));
    EXPECT_TRUE(world.input.pointerUp);
    EXPECT_FALSE(world.input.pointerHeld);
    EXPECT_FLOAT_EQ(world.input.pointerX, 170);
    world.Step(1.0f / 30);
    EXPECT_FALSE(world.input.pointerUp);  // this frame's only

    // A click, down and up before the frame, is a press and its release in that frame.
    click(40, 30);
    // The release is at the same point as the press, so no drag may result from it.
    click(40, 30, SDL_BUTTON_LEFT, false);
    ASSERT_TRUE(desktop->PumpEvents(world));
    EXPECT_TRUE(world.input.pointerDown && world.input.pointerUp);
    world.Step(1.0f / 30);
    EXPECT_FALSE(world.input.dragging);
}

// With no button pressed beforehand, motion updates the position alone.
TEST_F(DesktopTest, MouseMotionMovesThePointerWithoutATap) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(desktop->window());
    e.motion.x = 300;
    e.motion.y = 120;
    push(e);
    ASSERT_TRUE(desktop->PumpEvents(world));
    EXPECT_FALSE(world.input.pointerDown);
    EXPECT_FLOAT_EQ(world.input.pointerX, 300);
    EXPECT_FLOAT_EQ(world.input.pointerY, 120);
}

// The window redraws only what changed since the frame before; each change below (a label's
// text after its first frame, a card sliding under it, a card hidden, the window resized)
// shows in the next frame exactly as in the same frame drawn whole in a window of its own.
TEST_F(DesktopTest, AChangeAfterTheFirstFrameIsDrawnAsIfTheFrameWereDrawnWhole) {
    // The label sits over the blue card, so redrawing either one also concerns the other; the red
    // corner box lies apart from both.
    auto& card = sprite("Card", "box", {-1, 0, 0}, {6, 3, 1}, kBlue);
    sprite("Corner", "box", {5, 3, 0}, {1, 1, 1}, kRed);
    auto& label = world.CreateObject("Score");
    auto& text = label.AddComponent<engine::Text>();
    text.text = "12";
    text.color = {1, 1, 1, 1};
    text.fontSize = 40;
    // Draws the current world in a new window, which has no earlier frame to reuse. It must have
    // the same size and box look as the window under test, or the pixels would differ for other
    // reasons.
    auto wholeFrame = [&](int w, int h) {
        engine::sdl::DesktopSettings s;
        s.width = w;
        s.height = h;
        s.sound = false;
        s.looks["box"] = {{engine::LookPart{.round = 0, .outlined = false}}};
        std::string error;
        auto fresh = Desktop::Open(s, error);
        EXPECT_TRUE(fresh) << error;
        Frame f;
        if (!fresh) return f;
        fresh->PumpEvents(world);
        fresh->Draw(world);
        EXPECT_TRUE(fresh->Capture(f, error)) << error;
        return f;
    };
    // Counts pixels whose colour differs at all, leaving out alpha. Frames of unequal size give
    // -1, which counts as a change against the last frame and as a failure against the whole one.
    auto differing = [](const Frame& a, const Frame& b) {
        if (a.rgba.size() != b.rgba.size()) return -1;
        int n = 0;
        for (std::size_t i = 0; i < a.rgba.size(); i += 4)
            if (!std::equal(&a.rgba[i], &a.rgba[i] + 3, &b.rgba[i])) ++n;
        return n;
    };
    Frame last = draw();
    // The changes add up and are not undone. Going from "47" to "7" needs the old glyphs wiped,
    // and sliding the card from x = -1 to 1 uncovers a 40-pixel strip on its left.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"the label's text", [&] { text.text = "47"; }},
        {"a shorter text", [&] { text.text = "7"; }},
        {"the card slides", [&] { card.gameObject().transform.localPosition = {1, 0.5f, 0}; }},
        {"the corner is hidden", [&] { world.Find("Corner")->SetActive(false); }},
        {"the window is resized", [&] { SDL_SetWindowSize(desktop->window(), 400, 300); }},
    };
    for (const auto& c : changes) {
        c.make();
        const Frame next = draw();
        // Both checks are needed: this one fails if the change never reached the screen, the next
        // if stale pixels were left behind.
        EXPECT_NE(differing(next, last), 0) << c.change << " shows";
        EXPECT_EQ(differing(next, wholeFrame(next.width, next.height)), 0) << c.change;
        last = next;
    }
}
