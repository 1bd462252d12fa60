#pragma once

namespace engine {
class World;
}

namespace game {

// The level interface of a play scene: the goal and condition badges, labels and progress
// bar, the pause and lollipop buttons, the boost decorations and the pause, won, lost and
// continue panels, wired to the scene's TheMainUISystem. Runs after the scene's
// "SystemController", "GameController" and lollipop button objects exist.
void BuildLevelInterface(engine::World& world);

}  // namespace game
