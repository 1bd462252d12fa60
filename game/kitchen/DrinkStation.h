#pragma once
#include <string_view>

#include "engine/core/Handle.h"
#include "game/kitchen/TaggedRef.h"

namespace engine {
class World;
class GameObject;
struct Material;
}

// What the drink stations share: finding their objects, their timer bars and their sounds.
namespace game {

class GameSoundController;

// How fast a served drink flies to its customer, and the tip the lights boost adds to it.
inline constexpr float kDrinkFlightSpeed = 20;
inline constexpr float kDrinkTipPercent = 15;

// The material an object is drawn with (its sprite or mesh renderer's), or null.
engine::Material* MaterialOf(engine::GameObject& object);

// A drink machine's timer bar at progress T (0 to at least 1): shown with its icon while
// the machine works, its cut-off at T / 1.26 + 0.23, hidden again once T nears 1. A
// missing bar shows nothing.
void ShowDrinkBar(const engine::ObjRef& bar, float progress);

// The timer bar of a station: the object named "ProcessBar_" and the station's name, or null.
engine::ObjRef FindDrinkBar(const engine::World& world, std::string_view stationName);

// The sound controller on the object tagged "GameSound" that a station found, or null.
GameSoundController* SoundOf(const engine::ObjRef& gameSoundController);

// The machine's running sound for a work time of exactly 7, 5 or 3 seconds; none for others.
void PlayMachineSound(GameSoundController* sounds, float seconds);

}  // namespace game
