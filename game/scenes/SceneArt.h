#pragma once
#include "engine/core/ArtNames.h"

namespace engine {
class World;
}

namespace game {

// The image and clip names a scene can show or play, each component naming its own: those on
// its renderers, images and audio sources, its effects, and the look and clip lists it
// switches between. Templates and inactive objects count, since they are shown later.
using SceneArtNames = engine::ArtNameSink;

// Adds the names of the scene now loaded in `world` to `out`.
void CollectSceneArt(const engine::World& world, SceneArtNames& out);

}  // namespace game
