#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace engine::sdl {

// A material cut-off, as the fill fraction (0..1) of a timer bar.
float TimerFill(float cutoff);

// Draw rank of a sorting layer: backgrounds first, then the default layer, then named
// layers, then foreground and interface layers.
int LayerRank(std::string_view layer);

// The colour a shape is drawn in: its own colour multiplied by the renderer's tint.
Color Tinted(const Color& base, const Color& tint);

}  // namespace engine::sdl
