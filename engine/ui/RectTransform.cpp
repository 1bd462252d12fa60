/*
 * Maps canvas rectangles to screen pixels. OnScreen starts from PlacedRect, not from rect, so hit
 * tests follow an element that a move or a scroll has displaced.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/ui/AnimatedElement.h"

namespace engine {

ScreenRect CanvasToScreen(const ScreenRect& canvas, int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    // The smaller ratio fits the whole canvas, and the offsets split what is left. On 1920 x 1080
    // the ratios are 1.5 and 1.35, so the scale is 1.35, offsetX is (1920 - 1728) / 2 = 96 and
    // offsetY is 0.
    const float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    const float offsetX = (w - kCanvasWidth * scale) / 2;
    const float offsetY = (h - kCanvasHeight * scale) / 2;
    return {offsetX + canvas.x * scale, offsetY + canvas.y * scale, canvas.width * scale, canvas.height * scale};
}

ScreenRect RectTransform::OnScreen() const {
    const Screen& s = world().screen;
    return CanvasToScreen(PlacedRect(*this), s.width, s.height);
}

void RectTransform::Report(nlohmann::json& out) const {
    out["rect"] = {rect.x, rect.y, rect.width, rect.height};
    // where a move or a scroll has taken it, while it stands away from its place
    const ScreenRect at = PlacedRect(*this);
    if (at.x != rect.x || at.y != rect.y || at.width != rect.width || at.height != rect.height)
        out["at"] = {at.x, at.y, at.width, at.height};
}

}  // namespace engine
