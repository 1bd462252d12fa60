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

    // Writes the save now; false when the progress could not be saved (the player has been
    // told why).
    bool Save();
    // Writes the save at the end of every frame that changed a stored value, so a crash or a
    // killed window loses nothing. The headless run instead saves once, after a good run.
    void SaveEveryFrame();
    engine::World& world() { return world_; }
    // Another copy of the game held the save folder when this one started: it plays on
    // without saving and leaves the folder's files to that copy.
    bool folderHeldByAnother() const { return file_ && file_->heldByAnother(); }
    // Every save trouble told so far this run, oldest first; each was printed on standard
    // error as it happened.
    const std::vector<std::string>& saveNotices() const { return saveNotices_; }

private:
    engine::World world_;
    std::unique_ptr<engine::PrefsFile> file_;
    std::vector<engine::ScriptAction> actions_;
    std::size_t nextAction_ = 0;
    std::vector<std::string> saveNotices_;
};

// The command line's usage followed by the scenes the game registers, in build order.
std::string UsageText();

// Exit status of a run that went through but whose progress could not be saved.
inline constexpr int kExitNotSaved = 3;

// Prepares a session from the options and plays it; 2 with a message for bad input.
int RunHeadless(const Options& options);
// Writes the contact sheet of the game's art (every look, named) to options.artSheet.
int RunArtSheet(const Options& options);
// The window run, through the SDL back end; a build without SDL plays a minute headless
// and prints the report instead.
int RunWindow(const Options& options);
// Play a prepared session: until its seconds have run or the game quits, then save (and, headless,
// write the report).
int PlayHeadless(Session& session, const Options& options);
int PlayWindow(Session& session, const Options& options);
