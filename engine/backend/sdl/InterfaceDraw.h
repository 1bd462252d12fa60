#pragma once
#include "engine/backend/sdl/DrawContext.h"

namespace engine {
class World;
}

namespace engine::sdl {

// The interface elements, above the scene, in creation order. Each element kind has one
// drawing function in a table, so a new kind is one function and one table line.
void DrawInterface(const World& world, DrawContext& ctx);

}  // namespace engine::sdl
