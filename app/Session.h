#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/backend/headless/Script.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsFile.h"

// One run of the game, set up from the command line: scenes registered, the save loaded, the
// --pref values stored, the level chosen and the first scene loaded. Shared by the headless
// and the window runs.
class Session {
public:
    // False with a message for bad input; nothing has been saved then.
    bool Prepare(const Options& options, std::string& error);

    // Feeds the script actions due by the given run time into the next frame's input.
    // False with a message when a tap names no active object.
    bool FeedScript(double runTime, std::string& error);
    bool scriptDone() const { return nextAction_ >= actions_.size(); }

    void Save();
    // Writes the save at the end of every frame that changed a stored value, so a crash or a
    // killed window loses nothing. The headless run instead saves once, after a good run.
    void SaveEveryFrame();
    engine::World& world() { return world_; }

private:
    engine::World world_;
    std::unique_ptr<engine::PrefsFile> file_;
    std::vector<engine::ScriptAction> actions_;
    std::size_t nextAction_ = 0;
};

int RunHeadless(const Options& options);
// The window run, through the SDL back end; a build without SDL plays a minute headless
// and prints the report instead.
int RunWindow(const Options& options);
