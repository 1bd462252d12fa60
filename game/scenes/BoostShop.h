#pragma once

namespace engine {
class World;
}

namespace game {

// The boost shop "BoostShop": each boost with its stock and a button that buys three for
// three gems, the gem counter and the way back to the map.
void BuildBoostShop(engine::World& world);

}  // namespace game
