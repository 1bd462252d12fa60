/*
 * Turns icon text into textures through two caches and hands them to the compositor. source
 * rasterises an icon once at the font's size, Draw scales that surface to the wanted size and
 * keeps the texture, and EndFrame drops textures left unused. EndFrame has to run once per frame,
 * since its counter is the clock for that ageing.
 */
#include "engine/backend/sdl/IconRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace engine::sdl {

namespace {
// The colour-emoji font is a bitmap font with one size; asking for it avoids a rescale.
constexpr int kEmojiPixels = 109;
}  // namespace

IconRenderer::IconRenderer(Compositor& out, const std::string& fontPath) : out_(out) {
    std::error_code ec;
    if (!ttf_.ok() || !std::filesystem::exists(fontPath, ec)) {
        std::fprintf(stderr, "restaurant: icons are off: no colour-emoji font at %s (install fonts-noto-color-emoji)\n",
                     fontPath.c_str());
        return;
    }
    font_.reset(TTF_OpenFont(fontPath.c_str(), kEmojiPixels));
    if (!font_) std::fprintf(stderr, "restaurant: icons are off: cannot open %s (%s)\n", fontPath.c_str(), TTF_GetError());
}

SDL_Surface* IconRenderer::source(std::string_view icon) {
    const std::string key(icon);
    // Failures are stored as null too, so an icon the font cannot draw is not tried again.
    if (const auto it = sources_.find(key); it != sources_.end()) return it->second.get();
    SurfacePtr s;
    if (font_) {
        if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(font_.get(), key.c_str(), {255, 255, 255, 255})) {
            // The scaled surfaces below use this same format, which SDL's linear stretch requires
            // of both sides.
            s.reset(SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(drawn);
        }
    }
    // sources_ keeps ownership; callers must not free the pointer.
    SDL_Surface* raw = s.get();
    sources_.emplace(key, std::move(s));
    return raw;
}

float IconRenderer::Aspect(std::string_view icon) {
    const SDL_Surface* s = source(icon);
    return s && s->h > 0 ? static_cast<float>(s->w) / static_cast<float>(s->h) : 1.0f;
}

void IconRenderer::Draw(std::string_view icon, float x, float y, float w, float h, float degrees, bool flipX,
                        bool flipY, const Color& color) {
    SDL_Surface* src = source(icon);
    if (!src || src->w <= 0 || src->h <= 0 || color.a <= 0) return;
    const float aspect = static_cast<float>(src->w) / static_cast<float>(src->h);
    // Fits the box by height: a 30 x 40 box with aspect 1.2 gives min(40, 25) = 25 high and 30
    // wide.
    const int th = std::max(1, static_cast<int>(std::lround(std::min(h, w / aspect))));
    const int tw = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * aspect)));
    std::string key(icon);
    // Height alone identifies the size, since the width follows from it. The separator keeps icon
    // "a1" at 2 apart from "a" at 12.
    key += '\x1f' + std::to_string(th);
    auto it = sized_.find(key);
    if (it == sized_.end()) {
        // Scaled once, smoothly, on the CPU; scaling a large texture every frame costs more.
        SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!scaled) return;
        SDL_Surface* from = src;
        SurfacePtr half;
        // Halve first while far larger, so the linear filter sees every source pixel.
        while (from->w >= tw * 4 && from->h >= th * 4) {
            SurfacePtr next(SDL_CreateRGBSurfaceWithFormat(0, from->w / 2, from->h / 2, 32, SDL_PIXELFORMAT_ARGB8888));
            if (!next || SDL_SoftStretchLinear(from, nullptr, next.get(), nullptr) != 0) break;
            half = std::move(next);
            from = half.get();
        }
        if (SDL_SoftStretchLinear(from, nullptr, scaled.get(), nullptr) != 0) return;
        TexturePtr texture(SDL_CreateTextureFromSurface(out_.renderer(), scaled.get()));
        if (!texture) return;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        it = sized_.emplace(key, Sized{std::move(texture), out_.NewTextureId(), tw, th, frame_}).first;
    }
    Sized& s = it->second;
    s.usedInFrame = frame_;
    auto u = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Whole-pixel corners keep the already scaled texture from being resampled when it is not
    // turned.
    const SDL_FRect dst{std::round(x - static_cast<float>(s.w) / 2), std::round(y - static_cast<float>(s.h) / 2),
                        static_cast<float>(s.w), static_cast<float>(s.h)};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_Color mod{u(color.r), u(color.g), u(color.b), u(color.a)};
    // SDL turns clockwise, hence the minus sign; tiny angles become exactly 0.
    out_.Copy(s.texture.get(), s.id, dst, mod, std::abs(degrees) < 0.01f ? 0.0 : -degrees,
              static_cast<SDL_RendererFlip>(flip));
}

void IconRenderer::EndFrame() {
    ++frame_;
    // A size last drawn in frame 10 is dropped once the counter reaches 131.
    std::erase_if(sized_, [&](const auto& kv) { return kv.second.usedInFrame + 120 < frame_; });
}

}  // namespace engine::sdl
