/*
 * Turns the argument list into an Options in one left-to-right pass, stopping at the first
 * argument it can't accept. An option that takes a value consumes the next argument, and the
 * parsing helpers demand that the whole text be a number, so trailing characters are refused.
 * Failure is a false return with a message; false with an empty message means that help was asked
 * for. Scene names, level ranges and the types the game expects for its keys are left to
 * Session::Prepare.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

const char* const kUsage =
    "usage: restaurant [--headless] [--screenshot FILE] [--seconds S] [--scene NAME] [--level N]\n"
    "                  [--fps F] [--seed N] [--save DIR] [--pref KEY=TYPE:VALUE]... [--script FILE]\n"
    "                  [--report FILE|-]\n"
    "       restaurant --art-sheet FILE\n";

namespace {
// Succeeds only if the entire text converts: "12x" stops at the x and is refused, as are empty
// text, a leading space or plus sign, and a value too large for T.
template <class T>
bool number(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first '=' and then at the first ':' after it, so a value may itself contain either
// character. "TotalCoins=int:50" has them at 10 and 14, giving the key "TotalCoins", the type
// "int" and the value "50".
bool parsePref(std::string_view text, PrefSetting& out, std::string& error) {
    const auto eq = text.find('=');
    // With no '=' this passes npos along, and the single test below covers both missing
    // separators.
    const auto colon = eq == std::string_view::npos ? eq : text.find(':', eq);
    if (eq == std::string_view::npos || eq == 0 || colon == std::string_view::npos) {
        error = "--pref expects KEY=TYPE:VALUE, got \"" + std::string(text) + "\"";
        return false;
    }
    out.key = std::string(text.substr(0, eq));
    out.type = std::string(text.substr(eq + 1, colon - eq - 1));
    out.value = std::string(text.substr(colon + 1));
    if (out.type == "int") {
        if (number(out.value, out.intValue)) return true;
    } else if (out.type == "float") {
        // Out of range, infinite or not a number: refused, never stored.
        if (number(out.value, out.floatValue) && std::isfinite(out.floatValue)) return true;
    } else if (out.type == "string") {
        return true;
    } else {
        error = "--pref " + out.key + ": unknown type \"" + out.type + "\" (int, float or string)";
        return false;
    }
    // Reached only by an int or float whose text failed to convert; the other branches have
    // returned.
    error = "--pref " + out.key + ": \"" + out.value + "\" is not a valid " + out.type;
    return false;
}
}  // namespace

bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Advances the loop's own index, so the value is not read again as an option. The next
        // argument is taken whatever it looks like, even with leading dashes.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        // A file or folder name; an empty one would quietly mean "not given" (for --save: the
        // player's real save).
        auto name = [&](std::string& field) {
            std::string_view given;
            if (!value(given)) return false;
            if (given.empty()) {
                error = std::string(arg) + " needs a file or folder name, got an empty one";
                return false;
            }
            field = std::string(given);
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--art-sheet") {
            if (!value(v)) return false;
            out.artSheet = std::string(v);
        } else if (arg == "--screenshot") {
            if (!name(out.screenshot)) return false;
        } else if (arg == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            const std::string s(v);
            out.seconds = std::strtod(s.c_str(), &end);
            // Empty text needs its own test, since strtod would stop at its end and yield 0. The
            // negated range also refuses NaN, for which every comparison is false.
            if (s.empty() || end != s.c_str() + s.size() || !(out.seconds >= 0 && out.seconds <= 1e6)) {
                error = "--seconds: \"" + s + "\" is not a number of seconds from 0 to 1000000";
                return false;
            }
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            out.scene = std::string(v);
        } else if (arg == "--level") {
            if (!value(v)) return false;
            int level = 0;
            if (!number(v, level)) {
                error = "--level: \"" + std::string(v) + "\" is not a level number";
                return false;
            }
            out.level = level;
        } else if (arg == "--fps") {
            if (!value(v)) return false;
            // The lower bound also keeps PlayHeadless from dividing by zero when it computes the
            // frame time.
            if (!number(v, out.fps) || out.fps < 1 || out.fps > 1000) {
                error = "--fps: \"" + std::string(v) + "\" is not a frame rate from 1 to 1000";
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            std::uint32_t seed;
            if (!number(v, seed)) {
                error = "--seed: \"" + std::string(v) + "\" is not a whole number";
                return false;
            }
            out.seed = seed;
        } else if (arg == "--save") {
            if (!name(out.saveDir)) return false;
        } else if (arg == "--pref") {
            if (!value(v)) return false;
            PrefSetting p;
            if (!parsePref(v, p, error)) return false;
            // Repeated --pref options add up and are stored in order, so the last one for a key
            // wins.
            out.prefs.push_back(std::move(p));
        } else if (arg == "--script") {
            if (!name(out.script)) return false;
        } else if (arg == "--report") {
            if (!name(out.report)) return false;
        } else if (arg == "--help" || arg == "-h") {
            // The empty message tells main to print the usage and exit with 0.
            error = "";
            return false;
        } else {
            error = "unknown argument \"" + std::string(arg) + "\"";
            return false;
        }
    }
    // Checked after the loop so that --headless and --seconds may come in either order; seconds is
    // still -1 if none was given.
    if (out.headless && out.seconds < 0) {
        error = "--headless needs --seconds";
        return false;
    }
    return true;
}
