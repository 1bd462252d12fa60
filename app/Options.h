#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of one run of the game.
struct PrefSetting {
    std::string key;
    std::string type;  // "int", "float" or "string"
    std::string value;
    int intValue = 0;      // the value read, for "int"
    float floatValue = 0;  // the value read, for "float"
};

struct Options {
    bool headless = false;
    std::string screenshot;  // window run that writes a PNG of its last frame
    std::string artSheet;    // writes a PNG of every sprite's look with its name, and exits
    double seconds = -1;     // below 0: until the window closes
    std::string scene = "Startup";  // where a player starts
    std::optional<int> level;       // a play scene's level; 1 when not given
    int fps = 30;
    std::optional<std::uint32_t> seed;
    std::string saveDir;
    std::vector<PrefSetting> prefs;
    std::string script;
    std::string report;  // file, or "-" for standard output
};

// False with a message naming the bad argument.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
extern const char* const kUsage;
