#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/backend/sdl/Compositor.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Math.h"

namespace engine::sdl {

struct TextStyle {
    int pixels = 16;
    bool bold = false;
    Color color{0.15f, 0.14f, 0.16f, 1};
    float outline = 0;  // a dark rim of this many pixels keeps light text readable anywhere
    Color outlineColor{0.12f, 0.10f, 0.10f, 0.85f};
};

// Draws UTF-8 text with the DejaVu fonts, keeping each drawn line as a texture while it is
// in use. Without a font file it says so once and draws no text.
class TextRenderer {
public:
    TextRenderer(Compositor& out, std::string regularFont, std::string boldFont);
    bool available() const { return ok_; }
    // Size in pixels of the text as it would be drawn.
    SDL_Point Measure(std::string_view text, const TextStyle& style);
    // Draws the text centred on (x, y).
    void Draw(std::string_view text, float x, float y, const TextStyle& style);
    // Lets go of lines not drawn for a while.
    void EndFrame();

private:
    struct Line {
        TexturePtr texture;
        std::uint64_t id = 0;
        int w = 0, h = 0;
        std::uint64_t usedInFrame = 0;
    };
    TTF_Font* font(int pixels, bool bold, int outline);
    Line* line(std::string_view text, int pixels, bool bold, int outline);

    Compositor& out_;
    TtfGuard ttf_;
    std::string paths_[2];
    bool ok_ = false;
    std::map<std::tuple<int, bool, int>, FontPtr> fonts_;
    std::unordered_map<std::string, Line> lines_;
    struct Size {
        SDL_Point size{};
        std::uint64_t usedInFrame = 0;
    };
    std::unordered_map<std::string, Size> sizes_;  // measured texts: shaping a line costs more than drawing it
    std::uint64_t frame_ = 1;
};

}  // namespace engine::sdl
