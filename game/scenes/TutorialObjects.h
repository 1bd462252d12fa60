#pragma once

namespace engine {
class World;
}

namespace game {

class TheGameController;

// The shared tutorial objects of a play scene: the panel with its text, the guide figure and
// the eleven highlight slots (each with its tap marker), placed over what each slot marks in
// this restaurant. All start hidden.
void BuildTutorialObjects(engine::World& world, TheGameController& controller);

}  // namespace game
