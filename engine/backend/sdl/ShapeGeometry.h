#pragma once
#include <vector>

#include "engine/backend/sdl/DrawRules.h"
#include "engine/render/Look.h"

namespace engine::sdl {

struct Pt {
    float x = 0, y = 0;
};

// One flat-coloured piece of a shape: a convex polygon, or, with `inner` of the same point
// count, the band between two convex outlines (a ring).
struct ShapePart {
    std::vector<Pt> outer;
    std::vector<Pt> inner;
    Color color;
};

// A shape in pixels, centred on the origin, y up. Outlined parts get a darker rim drawn
// under every fill, so overlapping parts read as one silhouette.
struct ShapeGeometry {
    std::vector<ShapePart> parts;
    std::vector<bool> outlined;  // one flag per part
    Color outline;
    float outlineWidth = 0;
};

// Builds a look's shape part for a box of w x h pixels, in its colour multiplied by `tint`.
// Round corners stay round whatever the box's proportions.
ShapeGeometry BuildShape(const LookPart& part, const Color& tint, float w, float h);

// A timer bar in a box of w x h pixels: a dark track and a fill of `fill` (0..1) along the
// longer side, from the left or from the bottom.
ShapeGeometry BuildTimerBar(const Color& fillColor, float fill, float w, float h);

}  // namespace engine::sdl
