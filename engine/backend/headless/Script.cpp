/*
 * Reads a headless script line by line into a list of timed actions and stops at the first bad
 * line. Blank lines and lines starting with # are skipped but still counted, so messages carry the
 * real line number. Actions stay in file order, whatever their times.
 */
#include "engine/backend/headless/Script.h"

#include <sstream>

namespace engine {

bool ParseScript(std::istream& in, std::vector<ScriptAction>& out, std::string& error) {
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        std::istringstream line(text);
        ScriptAction a;
        a.line = lineNo;
        std::string verb;
        // Returns false so that a failed check can fill error and leave in one statement.
        auto bad = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + ": " + why + ": \"" + text + "\"";
            return false;
        };
        if (!(line >> a.at) || a.at < 0) return bad("expected a time in seconds first");
        if (!(line >> verb)) return bad("expected tap, tapxy, drag or back after the time");
        if (verb == "tap") {
            a.kind = ScriptAction::Kind::Tap;
            // The name is the rest of the line, inner spaces included: "2.5 tap Play Button" gives
            // "Play Button".
            std::getline(line >> std::ws, a.name);
            while (!a.name.empty() && (a.name.back() == '\r' || a.name.back() == ' ')) a.name.pop_back();
            if (a.name.empty()) return bad("tap needs an object name");
        } else if (verb == "tapxy") {
            a.kind = ScriptAction::Kind::TapXY;
            if (!(line >> a.x >> a.y)) return bad("tapxy needs two pixel coordinates");
        } else if (verb == "drag") {
            a.kind = ScriptAction::Kind::Drag;
            if (!(line >> a.x >> a.y >> a.toX >> a.toY >> a.duration) || a.duration < 0)
                return bad("drag needs two pixel points and a duration in seconds");
        } else if (verb == "back") {
            a.kind = ScriptAction::Kind::Back;
        } else {
            return bad("unknown action '" + verb + "'");
        }
        std::string rest;
        // A tap is left out because its name has already taken the whole line.
        if (a.kind != ScriptAction::Kind::Tap && (line >> rest)) return bad("unexpected text after the action");
        // Actions read before a bad line stay in out.
        out.push_back(std::move(a));
    }
    return true;
}

}  // namespace engine
