/*
 * Passes one sink through every object's components without clearing it first, so earlier names
 * stay.
 */
#include "game/scenes/SceneArt.h"

#include "engine/core/World.h"

namespace game {

void CollectSceneArt(const engine::World& world, SceneArtNames& out) {
    for (const engine::GameObject* o : world.allObjects())
        for (const auto& c : o->components()) c->ArtNames(out);
}

}  // namespace game
