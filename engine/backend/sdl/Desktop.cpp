/*
 * Opens the SDL window with its renderer and carries one frame through it: events become world
 * input, the world is drawn, and the result is read back or shown. PumpEvents runs before Draw,
 * because it sets the world.screen size from which Draw derives its scales. Draw goes through the
 * compositor, DrawNotice adds to the same frame, and Present or Capture then composes it.
 * FitPlayArea is the shared rule for placing the play area, so pointer positions and drawing agree
 * on where its corner lies.
 */
#include "engine/backend/sdl/Desktop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/backend/sdl/DrawContext.h"
#include "engine/backend/sdl/InterfaceDraw.h"
#include "engine/backend/sdl/LookDraw.h"
#include "engine/backend/sdl/SceneDraw.h"
#include "engine/backend/sdl/ShapeGeometry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::sdl {

namespace {

// A GL renderer that Mesa runs on the CPU (a virtual X server, a machine without a GPU) costs
// more than SDL's own software drawing; those are better drawn in software.
bool glOnTheCpu(SDL_Renderer* renderer) {
    // Needs the renderer's GL context to be current, which holds right after SDL_CreateRenderer.
    // The substring test accepts "opengl" as well as the "opengles" names; for other renderers the
    // answer is false without touching GL.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::strstr(info.name, "opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(0x1F01 /* GL_RENDERER */)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software"));
}

// Without a GPU device (a virtual X server, a container) GL would run on the CPU and stay
// loaded, tens of megabytes and a thread per core, for nothing: draw in software from the start.
bool noGpu() {
    // With an error code, a missing or unreadable directory gives an empty iteration instead of an
    // exception, so the function then returns true and drawing goes to software.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("render", 0) == 0 || entry.path().filename().string().rfind("card", 0) == 0)
            return false;
    return true;
}

// Fills the whole output first when the play area does not cover it; the background is then
// painted over the play area alone.
constexpr Color kBars{0.16f, 0.12f, 0.10f, 1};

}  // namespace

// Takes the width the height allows, capped by the window, then derives the height from that
// width. Were the aspect 1.6, a 1000 x 500 window would give width min(1000, 800) = 800, height
// 500, x = 100 and y = 0. Both sides stay at least 1, so a window of size zero still yields a
// usable box.
PlayArea FitPlayArea(int windowWidth, int windowHeight) {
    const float aspect = kCanvasWidth / kCanvasHeight;
    PlayArea a;
    a.width = std::min(windowWidth, static_cast<int>(std::lround(static_cast<float>(windowHeight) * aspect)));
    a.height = std::min(windowHeight, static_cast<int>(std::lround(static_cast<float>(a.width) / aspect)));
    a.width = std::max(1, a.width);
    a.height = std::max(1, a.height);
    a.x = (windowWidth - a.width) / 2;
    a.y = (windowHeight - a.height) / 2;
    return a;
}

std::unique_ptr<Desktop> Desktop::Open(const DesktopSettings& settings, std::string& error) {
    // The constructor is private, so make_unique cannot reach it. An early return below destroys
    // the half-built object, whose later members are still null.
    std::unique_ptr<Desktop> d(new Desktop());
    d->video_ = std::make_unique<SubsystemGuard>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!d->video_->ok()) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // The driver name may be null, and a std::string must not be built from a null pointer.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Smooth scaling for text. The offscreen driver has no GPU: draw in software straight into
    // the window's memory, not through a GL context it would have to load.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // These hints have to be set before the window and renderer exist, since SDL reads them while
    // creating those.
    if (driver == "offscreen" || driver == "dummy" || noGpu()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    d->window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(1, settings.width), std::max(1, settings.height),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!d->window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Reading the hint back, rather than remembering the branch above, also honours a driver
    // chosen through SDL's environment variable.
    const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = forced && std::strcmp(forced, "software") == 0;
    if (!software) d->renderer_.reset(SDL_CreateRenderer(d->window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (d->renderer_ && glOnTheCpu(d->renderer_.get())) {
        // SDL allows one renderer per window, so the old one must be gone before the next is
        // created. A single reset with the new renderer would create it while the old one still
        // existed.
        d->renderer_.reset();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        d->renderer_.reset(SDL_CreateRenderer(d->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    // Catches both cases that leave no renderer: the accelerated attempt was skipped, or it
    // failed.
    if (!d->renderer_) d->renderer_.reset(SDL_CreateRenderer(d->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!d->renderer_) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // The compositor comes first because the painter, text and icons are each built on it; it must
    // outlive them too, which the member order in the class ensures.
    d->compositor_ = std::make_unique<Compositor>(d->renderer_.get());
    d->painter_ = std::make_unique<Painter>(*d->compositor_);
    d->text_ = std::make_unique<TextRenderer>(*d->compositor_, settings.regularFont, settings.boldFont);
    d->icons_ = std::make_unique<IconRenderer>(*d->compositor_, settings.iconFont);
    d->looks_ = settings.looks;
    // Without sound the pointer stays null, and PlaySounds then does nothing.
    if (settings.sound) d->sound_ = std::make_unique<SoundOutput>(settings.tones);
    return d;
}

// Members go in reverse order: sound, text, painter, compositor, renderer, window, then the
// video system.
Desktop::~Desktop() = default;

// Measured in drawable pixels, not window points, so on a high-DPI screen it can be larger than
// the window size suggests.
PlayArea Desktop::playArea() const {
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &dw, &dh);
    return FitPlayArea(dw, dh);
}

// Drains the whole event queue in one call, so drag and wheel movement add up while the pointer
// position keeps its last value. It changes input fields but does not reset them here.
bool Desktop::PumpEvents(World& world) {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &dw, &dh);
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const PlayArea area = FitPlayArea(dw, dh);
    // Mouse positions come in window points; the world counts drawable pixels (high-DPI).
    const float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
    // With 1600 pixels over 800 points the factor is 2, so a click at point 300 with area.x = 100
    // lands at 300 * 2 - 100 = 500. A zero window size falls back to 1 to avoid dividing by zero.
    const float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                // the screen may have lost what the window showed: the next frame goes whole
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    compositor_->Invalidate();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    world.input.pointerDown = true;
                    world.input.pointerHeld = true;
                    // The press position is stored apart from the pointer, which moves on with
                    // later motion events while pressX and pressY keep the starting point.
                    world.input.pointerX = world.input.pressX =
                        static_cast<float>(e.button.x) * sx - static_cast<float>(area.x);
                    world.input.pointerY = world.input.pressY =
                        static_cast<float>(e.button.y) * sy - static_cast<float>(area.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:  // a button acts on release, where the pointer went up
                // A release counts only if its press was seen here, so letting go of a button
                // pressed elsewhere triggers nothing.
                if (e.button.button == SDL_BUTTON_LEFT && world.input.pointerHeld) {
                    world.input.pointerHeld = false;
                    world.input.pointerUp = true;
                    world.input.pointerX = static_cast<float>(e.button.x) * sx - static_cast<float>(area.x);
                    world.input.pointerY = static_cast<float>(e.button.y) * sy - static_cast<float>(area.y);
                }
                break;
            case SDL_MOUSEMOTION:  // the pointer's place is kept between taps
                world.input.pointerX = static_cast<float>(e.motion.x) * sx - static_cast<float>(area.x);
                world.input.pointerY = static_cast<float>(e.motion.y) * sy - static_cast<float>(area.y);
                if (world.input.pointerHeld) {
                    // Relative motion needs the pixel scale but not the play area's corner, which
                    // cancels out in a difference. It is added up because several motion events
                    // can arrive in one call.
                    world.input.dragX += static_cast<float>(e.motion.xrel) * sx;
                    world.input.dragY += static_cast<float>(e.motion.yrel) * sy;
                }
                break;
            case SDL_MOUSEWHEEL: {
                // SDL reports a flipped direction when the system reverses scrolling; the sign
                // change gives both kinds of wheel the same meaning.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                world.input.wheelX += static_cast<float>(e.wheel.x) * flip;
                world.input.wheelY += static_cast<float>(e.wheel.y) * flip;
                break;
            }
            case SDL_KEYDOWN:
                // Holding the key makes the system send repeats; ignoring them gives one back
                // action per press.
                if (e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0) world.input.backDown = true;
                break;
            default: break;
        }
    }
    // A game that keeps the screen awake keeps the screen saver away.
    if (world.screen.neverSleep && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
    // Measured again rather than reusing the area from the top, since the events just handled may
    // include a resize.
    if (const PlayArea now = playArea(); now.width > 0 && now.height > 0) {
        world.screen.width = now.width;
        world.screen.height = now.height;
    }
    return open;
}

// Paints bars and background, then the scene, then the interface over it. Without a camera, or
// with a zero height or orthographic size, the frame is background only: the scales could not be
// computed, and interface elements without a rectangle are placed through the camera.
void Desktop::Draw(const World& world) {
    const Camera* camera = Camera::main(world);
    // Bars around the play area, when there are any; drawing inside it is clipped to it.
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &dw, &dh);
    compositor_->Begin(dw, dh);
    const PlayArea area = FitPlayArea(dw, dh);
    const Color background = camera ? camera->backgroundColor : Color{0.95f, 0.92f, 0.85f, 1};
    const bool bars = area.width < dw || area.height < dh;
    painter_->Clear(bars ? kBars : background);
    // From here on, coordinates count from the play area's corner, matching the pointer positions
    // in world.input.
    const SDL_Rect view{area.x, area.y, area.width, area.height};
    compositor_->SetViewport(&view);
    if (bars) painter_->Fill(background);
    if (camera && world.screen.height > 0 && camera->orthographicSize > 0) {
        // The orthographic size is half the visible height in world units: a height of 800 with
        // size 5 gives 800 / 10 = 80 pixels per unit.
        const float ppu = static_cast<float>(world.screen.height) / (2 * camera->orthographicSize);
        // The smaller of the two ratios keeps the whole canvas within the screen.
        const float uiScale = std::min(static_cast<float>(world.screen.width) / kCanvasWidth,
                                       static_cast<float>(world.screen.height) / kCanvasHeight);
        DrawContext ctx{*painter_, *text_, *icons_, looks_, missingLooks_, camera, ppu, uiScale};
        DrawScene(world, ctx);
        DrawInterface(world, ctx);
    }
    // Lifts the play area's viewport so that DrawNotice can span the full window, bars included.
    compositor_->SetViewport(nullptr);
    painter_->EndFrame();
    text_->EndFrame();
    icons_->EndFrame();
}

// Call it after Draw and before Present, so that the band lies over the finished frame. It draws
// nothing when there is no font, no text or no width.
void Desktop::DrawNotice(std::string_view line) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    if (!text_->available() || line.empty() || w <= 0) return;
    TextStyle style;
    // Starts at 18 and steps down to no less than 10, leaving 16 pixels free on each side; a line
    // still too long at 10 is drawn at that size.
    style.pixels = 18;
    style.color = {1.0f, 0.96f, 0.88f, 1};
    // A long line (a path in it, say) shrinks to fit the window.
    while (style.pixels > 10 && text_->Measure(line, style).x > w - 32) --style.pixels;
    // The text height plus 14 leaves 7 pixels above and below the line.
    const SDL_FRect band{0, 0, static_cast<float>(w), static_cast<float>(text_->Measure(line, style).y + 14)};
    compositor_->Fill({48, 26, 22, 225}, true, &band);
    text_->Draw(line, static_cast<float>(w) / 2, band.h / 2, style);
}

bool Desktop::Capture(Frame& out, std::string& error) {
    // Composes first so that what was drawn has reached the renderer. The read must come before
    // presenting, as SDL does not keep the back buffer's contents afterwards.
    compositor_->Compose();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    out.width = w;
    out.height = h;
    // Widening before the multiplication keeps the byte count from overflowing int. After a failed
    // read the buffer keeps this size.
    out.rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    if (w <= 0 || h <= 0 ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        error = std::string("cannot read the drawn frame (") + SDL_GetError() + ")";
        return false;
    }
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;  // the window is opaque
    return true;
}

bool Desktop::DrawContactSheet(Frame& out, std::string& error, int smallBox) {
    std::vector<std::string> names;
    for (const auto& [name, look] : looks_) names.push_back(name);
    // Sorted here so that the grid is in name order whatever order the look book iterates in.
    std::sort(names.begin(), names.end());
    constexpr int kColumns = 14, kCellW = 180, kCellH = 170, kBox = 120;
    // Rounds up: 29 names give (29 + 13) / 14 = 3 rows, and no names still give one.
    const int rows = std::max(1, (static_cast<int>(names.size()) + kColumns - 1) / kColumns);
    SDL_SetWindowSize(window_.get(), kColumns * kCellW, rows * kCellH);
    // Lets SDL process the resize before the output size is read.
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    compositor_->Begin(w, h);
    painter_->Clear({0.93f, 0.91f, 0.87f, 1});
    DrawContext ctx{*painter_, *text_, *icons_, looks_, missingLooks_, nullptr, 1, 1};
    TextStyle caption;
    caption.pixels = 12;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // x is the middle of the cell and y its top edge: index 15 is column 1, row 1, so x = 180
        // + 90 = 270 and y = 170.
        const float x = static_cast<float>(static_cast<int>(i) % kColumns * kCellW + kCellW / 2);
        const float y = static_cast<float>(static_cast<int>(i) / kColumns * kCellH);
        ctx.painter.Draw(BuildShape({.color = {1, 1, 1, 1}, .round = 0.08f, .outlined = false}, Color::white(),
                                    kCellW - 8, kCellH - 8),
                         {x, y + kCellH / 2.0f});
        if (smallBox > 0) {
            const auto small = static_cast<float>(smallBox);
            // The pair is centred on x with bottoms aligned. With a small box of 40, the large
            // look spans x - 80 to x + 40 and the small one x + 40 to x + 80.
            DrawLook(ctx, names[i], Color::white(), kBox, kBox, {x - small / 2, y + 12 + kBox / 2.0f});
            DrawLook(ctx, names[i], Color::white(), small, small, {x + kBox / 2.0f, y + 12 + kBox - small / 2});
        } else {
            DrawLook(ctx, names[i], Color::white(), kBox, kBox, {x, y + 12 + kBox / 2.0f});
        }
        TextStyle fit = caption;
        // Shrinks a wide name in proportion: 240 pixels wide at size 12 gives 12 * 168 / 240 = 8,
        // and never below 7.
        if (const SDL_Point size = text_->Measure(names[i], fit); size.x > kCellW - 12)
            fit.pixels = std::max(7, fit.pixels * (kCellW - 12) / size.x);
        text_->Draw(names[i], x, y + kCellH - 20, fit);
    }
    return Capture(out, error);
}

// A frame that changed nothing is not sent to the screen again.
void Desktop::Present() {
    if (compositor_->Compose()) SDL_RenderPresent(renderer_.get());
}

void Desktop::PlaySounds(const World& world) {
    if (sound_) sound_->Play(world.soundCues);
}

}  // namespace engine::sdl
