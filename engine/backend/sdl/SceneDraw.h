#pragma once
#include "engine/backend/sdl/DrawContext.h"

namespace engine {
class World;
}

namespace engine::sdl {

// Every active sprite and mesh of the world, by sorting layer, sorting order, depth (farther
// first) and creation order, then the three-dimensional texts above them.
void DrawScene(const World& world, DrawContext& ctx);

}  // namespace engine::sdl
