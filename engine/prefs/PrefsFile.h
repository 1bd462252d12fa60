#pragma once
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The store's file in a save folder.
class PrefsFile {
public:
    // Creates the folder when missing; when it cannot be created or written, logs one line
    // and the game runs on without saving.
    PrefsFile(std::filesystem::path folder, Log& log);

    // Loads the saved values into the store; a missing file leaves the store as it is.
    void Load(PreferenceStore& store);
    // Writes every value; false (and a log line) when it could not.
    bool Save(const PreferenceStore& store);
    bool canSave() const { return canSave_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
    Log& log_;
    bool canSave_ = false;
};

// $XDG_DATA_HOME/restaurant, else ~/.local/share/restaurant, else ./save.
std::filesystem::path DefaultSaveFolder();

}  // namespace engine
