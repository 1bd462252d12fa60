#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class World;

// Puts a tap (a pointer-down and its release, in one frame) for the next frame on the screen
// point over the named active object:
// the centre of an interface element's rectangle, or its collider through the camera, so the
// tap goes through the real button press or ray cast. False when no active object of that
// name is an interface element in view or has an enabled collider.
bool QueueTap(World& world, std::string_view name);
void QueueTapAt(World& world, float x, float y);
// A press held over several frames, as a drag is: down at a point, moves (counted as drag
// while held), up where the pointer last was.
void QueuePointerDown(World& world, float x, float y);
void QueuePointerMove(World& world, float x, float y);
void QueuePointerUp(World& world);

// The state of the run: scene, clock, every stored value, the log and every active object
// with the play state its components report.
nlohmann::json ReportWorld(const World& world);

}  // namespace engine
