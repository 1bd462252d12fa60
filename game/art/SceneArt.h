#pragma once
#include <set>
#include <string>

namespace engine {
class World;
}

namespace game {

// The image and clip names a scene can show or play: those on its renderers, images and
// audio sources, its effects, and the look and clip lists its components switch between.
// Templates and inactive objects count, since they are shown later.
struct SceneArtNames {
    std::set<std::string> sprites;
    std::set<std::string> clips;
};

// Adds the names of the scene now loaded in `world` to `out`.
void CollectSceneArt(const engine::World& world, SceneArtNames& out);

}  // namespace game
