#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/sdl/Compositor.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Math.h"

namespace engine::sdl {

// Draws icons from the colour-emoji font. Each icon is rasterised once at the font's own size
// and scaled once to each size it is drawn at; a frame only copies textures. Without the font
// it says so once and draws no icons.
class IconRenderer {
public:
    IconRenderer(Compositor& out, const std::string& fontPath);
    bool available() const { return font_ != nullptr; }
    // Draws the icon as large as fits a w x h box centred on (x, y), turned `degrees`
    // counter-clockwise, in `color` (white keeps the icon's own colours).
    void Draw(std::string_view icon, float x, float y, float w, float h, float degrees, bool flipX, bool flipY,
              const Color& color);
    // The icon's width over its height, 1 when unknown.
    float Aspect(std::string_view icon);
    // Lets go of sizes not drawn for a while.
    void EndFrame();

private:
    struct Sized {
        TexturePtr texture;
        std::uint64_t id = 0;
        int w = 0, h = 0;
        std::uint64_t usedInFrame = 0;
    };
    SDL_Surface* source(std::string_view icon);

    Compositor& out_;
    TtfGuard ttf_;
    FontPtr font_;
    std::unordered_map<std::string, SurfacePtr> sources_;  // by icon, at the font's size
    std::unordered_map<std::string, Sized> sized_;         // by icon and pixel size
    std::uint64_t frame_ = 1;
};

}  // namespace engine::sdl
