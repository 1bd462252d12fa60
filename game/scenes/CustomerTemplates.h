#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class World;
class GameObject;
}

namespace game {

class TheCustomerController;

// The colours that tell one customer look from another.
struct CustomerLook {
    engine::Color shirt;
    engine::Color skin;
    engine::Color hair;
    std::string face = "customer_head";  // the sprite of the head: one of the people images
};

// The reward icons a served customer sends to the level interface, and where they fly.
struct RewardTemplates {
    engine::ObjRef coin, like, dish;
    engine::ObjRef coinCounter, dishCounter;  // world points under the interface's counters
};
RewardTemplates MakeRewardTemplates(engine::World& world);
void GiveRewards(TheCustomerController& customer, const RewardTemplates& rewards);

// A customer template: the bubble as first child, the body rig as second, the tip display as
// third, then the patience bar, its background and the like sign.
engine::GameObject& MakeCustomerTemplate(engine::World& world, const std::string& name, const CustomerLook& look,
                                         int layerNumber);

}  // namespace game
