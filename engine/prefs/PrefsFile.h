#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsText.h"

namespace engine {

// The store's file in a save folder: "prefs.txt", with the previous good file kept as
// "prefs.backup.txt". A save goes to a temporary file in the same folder, reaches the disk,
// and only then takes the main file's name, so a crash at any moment leaves a complete old
// or new file. A damaged file is never deleted or overwritten: it is renamed aside
// ("prefs.damaged-1.txt", ...) and the backup, or else the defaults, are used.
//
// One copy of the game uses a folder at a time: opening the file takes a lock on the folder,
// before anything is read, and holds it until the file is closed. A copy that finds it taken
// reads the save, touches nothing in the folder and plays on without saving, rather than
// overwrite the progress the other copy makes.
class PrefsFile {
public:
    // Trouble with the save that the player should hear of (a damaged file set aside, a folder
    // that cannot be written, a save that failed), one plain line at the time it happens.
    // Such lines are kept in the log too, though not echoed.
    using Notice = std::function<void(const std::string&)>;

    // Creates the folder when missing and takes its lock; when it cannot be created or
    // written, or another copy holds it, says so once and the game runs on without saving.
    PrefsFile(std::filesystem::path folder, Log& log, Notice notice = {});
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Loads the saved values into the store (the backup when the main file is missing or
    // damaged). Nothing good on disk leaves the store as it is: a new player's defaults.
    void Load(PreferenceStore& store);
    // Writes every value; false (and a log line) when it could not. The files on disk are
    // then as they were.
    bool Save(const PreferenceStore& store);
    bool canSave() const { return canSave_; }
    // Another copy of the game held the folder when this one opened it.
    bool heldByAnother() const { return heldByAnother_; }
    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& backupPath() const { return backupPath_; }

private:
    enum class Read { Missing, Good, Damaged };
    // `damaged`: the entries of a good file that were left out (see ParsePrefsText).
    Read read(const std::filesystem::path& file, PrefValues& out, std::string& fault,
              std::vector<std::string>& damaged) const;
    // Renames a damaged file to a free "<stem>.damaged-N<ext>" name; empty when it could not.
    std::filesystem::path setAside(const std::filesystem::path& file);
    void saveFault(const std::string& what);
    void trouble(const std::string& line);
    // Takes the folder's lock; false when another copy holds it.
    bool lockFolder();

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::filesystem::path backupPath_;
    std::filesystem::path tempPath_;
    Log& log_;
    Notice notice_;
    int lockFd_ = -1;
    bool canSave_ = false;
    bool heldByAnother_ = false;
    bool saveFaultLogged_ = false;
    bool backupFaultLogged_ = false;
};

// $XDG_DATA_HOME/restaurant, else ~/.local/share/restaurant, else ./save.
std::filesystem::path DefaultSaveFolder();

}  // namespace engine
