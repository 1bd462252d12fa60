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
    float uiScale;        // the interface canvas's scale on this screen
};

}  // namespace engine::sdl
