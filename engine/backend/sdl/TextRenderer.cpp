/*
 * Draws and measures text through three caches: open fonts, rendered lines and measured sizes.
 * Draw gets a line's texture from line(), which gets its font from font(), and passes it to the
 * compositor. Each use stamps an entry with the current frame number, and EndFrame advances that
 * number and drops stale lines and sizes, so it has to run once per frame. Fonts stay open until
 * destruction, when they close before the font library stops.
 */
#include "engine/backend/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace engine::sdl {

TextRenderer::TextRenderer(Compositor& out, std::string regularFont, std::string boldFont)
    : out_(out), paths_{std::move(regularFont), std::move(boldFont)} {
    std::error_code ec;
    if (!ttf_.ok()) {
        std::fprintf(stderr, "restaurant: text is off: the font library did not start (%s)\n", TTF_GetError());
    } else if (!std::filesystem::exists(paths_[0], ec)) {
        std::fprintf(stderr, "restaurant: text is off: no font at %s (install fonts-dejavu-core)\n", paths_[0].c_str());
    } else {
        if (!std::filesystem::exists(paths_[1], ec)) paths_[1] = paths_[0];  // regular stands in for bold
        // A trial opening; the font stays cached for later use.
        ok_ = font(16, false, 0) != nullptr;
        if (!ok_) std::fprintf(stderr, "restaurant: text is off: cannot open %s (%s)\n", paths_[0].c_str(), TTF_GetError());
    }
}

// The outline is a setting of the open font, so it belongs in the key rather than being switched
// on a shared one. A failed opening is cached as null too, so it is not tried again. The map keeps
// ownership of the returned pointer.
TTF_Font* TextRenderer::font(int pixels, bool bold, int outline) {
    const auto key = std::make_tuple(pixels, bold, outline);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FontPtr f(TTF_OpenFont(paths_[bold ? 1 : 0].c_str(), pixels));
    if (f) {
        TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
        TTF_SetFontOutline(f.get(), outline);
    }
    TTF_Font* raw = f.get();
    fonts_.emplace(key, std::move(f));
    return raw;
}

TextRenderer::Line* TextRenderer::line(std::string_view text, int pixels, bool bold, int outline) {
    std::string key(text);
    // The separator keeps the text apart from the settings: "Hi" at 16 pixels, bold, without rim
    // ends in "16b0" after it.
    key += '\x1f' + std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(outline);
    if (const auto it = lines_.find(key); it != lines_.end()) {
        it->second.usedInFrame = frame_;
        return &it->second;
    }
    TTF_Font* f = font(pixels, bold, outline);
    if (!f) return nullptr;
    // White glyphs, coloured at draw time, so one texture serves every colour.
    const SurfacePtr surface(TTF_RenderUTF8_Blended(f, key.substr(0, text.size()).c_str(), {255, 255, 255, 255}));
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(out_.renderer(), surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Inserted only after every step has succeeded, so a failure is retried next time. References
    // into an unordered_map survive later insertions, so the returned pointer holds until EndFrame
    // erases the entry.
    Line& l = lines_[key];
    l = {std::move(texture), out_.NewTextureId(), surface->w, surface->h, frame_};
    return &l;
}

SDL_Point TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    if (!ok_ || text.empty()) return {0, 0};
    const int px = std::max(4, style.pixels);
    std::string key(text);
    key += '\x1f' + std::to_string(px) + (style.bold ? "b" : "r");
    Size& known = sizes_[key];
    // frame_ starts at 1, so 0 marks an entry just created and not yet measured.
    if (known.usedInFrame == 0)
        if (TTF_Font* f = font(px, style.bold, 0)) TTF_SizeUTF8(f, key.substr(0, text.size()).c_str(), &known.size.x, &known.size.y);
    known.usedInFrame = frame_;
    return known.size;
}

void TextRenderer::Draw(std::string_view text, float x, float y, const TextStyle& style) {
    if (!ok_ || text.empty() || style.color.a <= 0) return;
    const int px = std::clamp(style.pixels, 4, 200);
    auto blit = [&](Line* l, const Color& c) {
        if (!l) return;
        auto u = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        // Whole-pixel positions keep the glyphs from being blurred by resampling.
        const SDL_FRect dst{std::round(x - static_cast<float>(l->w) / 2), std::round(y - static_cast<float>(l->h) / 2),
                            static_cast<float>(l->w), static_cast<float>(l->h)};
        out_.Copy(l->texture.get(), l->id, dst, {u(c.r), u(c.g), u(c.b), u(c.a)});
    };
    // Rounded to whole pixels: 0.4 gives no rim, 1.5 gives 2.
    const int rim = static_cast<int>(std::lround(style.outline));
    if (rim > 0) {
        Color oc = style.outlineColor;
        oc.a *= style.color.a;
        // The rim goes first so the fill covers its middle; both are centred on the same point.
        // Its alpha follows the text's, so they fade together.
        blit(line(text, px, style.bold, rim), oc);
    }
    blit(line(text, px, style.bold, 0), style.color);
}

void TextRenderer::EndFrame() {
    ++frame_;
    // An entry last used in frame 10 goes when frame_ reaches 131.
    std::erase_if(lines_, [&](const auto& kv) { return kv.second.usedInFrame + 120 < frame_; });
    std::erase_if(sizes_, [&](const auto& kv) { return kv.second.usedInFrame + 120 < frame_; });
}

}  // namespace engine::sdl
