#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsText.h"

namespace engine {

// The store's file in a save folder: "prefs.txt", with the previous good file kept as
// "prefs.backup.txt". A save goes to a temporary file in the same folder, reaches the disk,
// and only then takes the main file's name, so a crash at any moment leaves a complete old
// or new file. A damaged file is never deleted or overwritten: it is renamed aside
// ("prefs.damaged-1.txt", ...) and the backup, or else the defaults, are used.
class PrefsFile {
public:
    // Creates the folder when missing; when it cannot be created or written, logs one line
    // and the game runs on without saving.
    PrefsFile(std::filesystem::path folder, Log& log);

    // Loads the saved values into the store (the backup when the main file is missing or
    // damaged). Nothing good on disk leaves the store as it is: a new player's defaults.
    void Load(PreferenceStore& store);
    // Writes every value; false (and a log line) when it could not. The files on disk are
    // then as they were.
    bool Save(const PreferenceStore& store);
    bool canSave() const { return canSave_; }
    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& backupPath() const { return backupPath_; }

private:
    enum class Read { Missing, Good, Damaged };
    Read read(const std::filesystem::path& file, PrefValues& out, std::string& fault) const;
    // Renames a damaged file to a free "<stem>.damaged-N<ext>" name; empty when it could not.
    std::filesystem::path setAside(const std::filesystem::path& file);
    void saveFault(const std::string& what);

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::filesystem::path backupPath_;
    std::filesystem::path tempPath_;
    Log& log_;
    bool canSave_ = false;
    bool saveFaultLogged_ = false;
};

// $XDG_DATA_HOME/restaurant, else ~/.local/share/restaurant, else ./save.
std::filesystem::path DefaultSaveFolder();

}  // namespace engine
