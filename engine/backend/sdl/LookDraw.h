#pragma once
#include <string>

#include "engine/backend/sdl/DrawContext.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/render/Look.h"

namespace engine::sdl {

// Draws the look of sprite `name` in a w x h pixel box at `at`, tinted. A name with no look is
// drawn as a grey box with a cross and reported once on stderr.
void DrawLook(DrawContext& ctx, const std::string& name, const Color& tint, float w, float h, const Placement& at);

// Draws one look (used by the contact sheet as well).
void DrawLookParts(DrawContext& ctx, const Look& look, const Color& tint, float w, float h, const Placement& at);

}  // namespace engine::sdl
