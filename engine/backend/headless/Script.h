#pragma once
#include <istream>
#include <string>
#include <vector>

namespace engine {

// One line of a headless script: "<seconds> tap <name>", "<seconds> tapxy <x> <y>",
// "<seconds> drag <x1> <y1> <x2> <y2> <duration>", "<seconds> back".
struct ScriptAction {
    enum class Kind { Tap, TapXY, Drag, Back };
    double at = 0;  // seconds of run time (unscaled), so a paused game can still be tapped
    Kind kind = Kind::Tap;
    std::string name;
    float x = 0, y = 0;    // tapxy's point, where a drag starts
    float toX = 0, toY = 0;  // where a drag ends
    double duration = 0;     // seconds a drag takes from its start to its end
    int line = 0;
};

// Parses a whole script; on a bad line returns false with a message naming the line.
bool ParseScript(std::istream& in, std::vector<ScriptAction>& out, std::string& error);

}  // namespace engine
