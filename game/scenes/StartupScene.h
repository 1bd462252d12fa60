#pragma once

namespace engine {
class World;
}

namespace game {

// "Startup", build index 0: the advertisement manager and the menu music player.
void BuildStartup(engine::World& world);

}  // namespace game
