#pragma once
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace game {

// The first active object with the tag, as a handle that reads null once it is gone; null
// when there is none. How the kitchen's objects find the scene's controllers at start.
inline engine::ObjRef TaggedRef(const engine::World& world, std::string_view tag) {
    engine::GameObject* o = world.FindWithTag(tag);
    return o ? o->ref() : engine::ObjRef{};
}

// The scene's game controller, interface controller and sound controller, as the kitchen's
// objects and the customers keep them.
inline void FindControllers(const engine::World& world, engine::ObjRef& gameController,
                            engine::ObjRef& systemController, engine::ObjRef& gameSoundController) {
    gameController = TaggedRef(world, "GameController");
    systemController = TaggedRef(world, "SystemController");
    gameSoundController = TaggedRef(world, "GameSound");
}

}  // namespace game
