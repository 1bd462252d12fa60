#pragma once
namespace engine {
class World;
}

namespace game {

// The working parts of a kitchen once its objects stand: plates and trays, grills and fryers
// with their timer bars under the interface's "ProcessBars", the trash bin's animation, and
// the pan with its dough. Runs after the kitchen and the level interface are built.
void BuildKitchenStations(engine::World& world);

}  // namespace game
