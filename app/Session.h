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

// Prepares a session from the options and plays it; 2 with a message for bad input.
int RunHeadless(const Options& options);
int RunWindow(const Options& options);
// Play a prepared session: until its seconds have run or the game quits, then save (and, headless,
// write the report).
int PlayHeadless(Session& session, const Options& options);
int PlayWindow(Session& session, const Options& options);
