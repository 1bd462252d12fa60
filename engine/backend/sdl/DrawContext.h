#pragma once
#include <set>
#include <string>

#include "engine/backend/sdl/IconRenderer.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/render/Look.h"

namespace engine {
class Camera;
}

namespace engine::sdl {

// What every drawing step of a frame needs.
struct DrawContext {
    Painter& painter;
    TextRenderer& text;
    IconRenderer& icons;
    const LookBook& looks;
    std::set<std::string>& missingLooks;  // names already reported as having no look
    const Camera* camera;
    float pixelsPerUnit;  // world units to screen pixels under the main camera
    float uiScale;        // the interface canvas's scale on this screen
};

}  // namespace engine::sdl
