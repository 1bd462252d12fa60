#pragma once
#include <istream>
#include <string>
#include <vector>

namespace engine {

// One line of a headless script: "<seconds> tap <name>", "<seconds> tapxy <x> <y>", "<seconds> back".
struct ScriptAction {
    enum class Kind { Tap, TapXY, Back };
    double at = 0;  // seconds of run time (unscaled), so a paused game can still be tapped
    Kind kind = Kind::Tap;
    std::string name;
    float x = 0, y = 0;
    int line = 0;
};

// Parses a whole script; on a bad line returns false with a message naming the line.
bool ParseScript(std::istream& in, std::vector<ScriptAction>& out, std::string& error);

}  // namespace engine
