#pragma once
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/TextRenderer.h"

namespace engine {
class Camera;
}

namespace engine::sdl {

// What every drawing step of a frame needs.
struct DrawContext {
    Painter& painter;
    TextRenderer& text;
    const Camera& camera;
    float pixelsPerUnit;  // world units to screen pixels under the main camera
    float uiScale;        // interface sizes are given for an 800-pixel-high screen
};

}  // namespace engine::sdl
