#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class World;
class GameObject;
}

namespace game {

// The colours that tell one customer look from another.
struct CustomerLook {
    engine::Color shirt;
    engine::Color skin;
    engine::Color hair;
};

// A customer template: the bubble as first child, the body rig as second, the tip display as
// third, then the patience bar, its background and the like sign.
engine::GameObject& MakeCustomerTemplate(engine::World& world, const std::string& name, const CustomerLook& look,
                                         int layerNumber);

}  // namespace game
