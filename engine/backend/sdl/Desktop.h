#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Tone.h"
#include "engine/backend/sdl/Compositor.h"
#include "engine/backend/sdl/IconRenderer.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SoundOutput.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/render/Look.h"

namespace engine {
class World;
}

namespace engine::sdl {

struct DesktopSettings {
    int width = 1280;
    int height = 800;
    std::string title = "Game";
    bool sound = true;
    std::string regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string iconFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // What the game's sprites look like and its clips sound like; the back end invents none.
    LookBook looks;
    ToneBook tones;
};

// Where the play area lies in a window: the largest box of the interface canvas's proportions,
// centred, with bars on the two other sides.
struct PlayArea {
    int x = 0, y = 0, width = 0, height = 0;
};
PlayArea FitPlayArea(int windowWidth, int windowHeight);

// An RGBA copy of a drawn frame, rows top to bottom.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// The window back end: a resizable window that shows the world through its main camera in a
// letterboxed play area, turns mouse clicks and keys into the world's input, and plays its
// sound cues.
class Desktop {
public:
    // Null with a message when no window can be opened.
    static std::unique_ptr<Desktop> Open(const DesktopSettings& settings, std::string& error);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Reads the window's events into world.input and keeps world.screen equal to the play
    // area's size, pointer positions counted from its corner. False once the window has been
    // closed.
    bool PumpEvents(World& world);
    // Draws the world into the back buffer, only where it differs from the frame shown
    // before; Present shows it.
    void Draw(const World& world);
    // One line of text over the top of the drawn frame, light on a dark band: a notice the
    // player should read whatever the scene shows.
    void DrawNotice(std::string_view line);
    // The frame drawn last, before it is presented.
    bool Capture(Frame& out, std::string& error);
    void Present();
    void PlaySounds(const World& world);

    // The contact sheet: every look of the art in a grid, in name order, each with its name
    // beneath, and, when `smallBox` is above 0, again at that many pixels beside it, the size
    // a look is drawn at in play. The window is resized to fit it; the sheet is read back
    // into `out`.
    bool DrawContactSheet(Frame& out, std::string& error, int smallBox = 0);

    SDL_Window* window() const { return window_.get(); }
    PlayArea playArea() const;

private:
    Desktop() = default;

    std::unique_ptr<SubsystemGuard> video_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<Compositor> compositor_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<IconRenderer> icons_;
    std::unique_ptr<SoundOutput> sound_;
    LookBook looks_;
    std::set<std::string> missingLooks_;
};

}  // namespace engine::sdl
