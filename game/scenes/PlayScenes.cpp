#include "game/scenes/PlayScenes.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
void buildCommon(engine::World& world) {
    auto& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.localPosition = {0, 0, -10};
    cam.AddComponent<engine::Camera>().orthographicSize = 6;
}
}  // namespace

void BuildBurgerGame(engine::World& world) { buildCommon(world); }
void BuildDonutGame(engine::World& world) { buildCommon(world); }
void BuildPizzaGame(engine::World& world) { buildCommon(world); }

}  // namespace game
