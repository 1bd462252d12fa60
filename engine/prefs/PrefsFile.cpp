#include "engine/prefs/PrefsFile.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace engine {

PrefsFile::PrefsFile(std::filesystem::path folder, Log& log)
    : folder_(std::move(folder)), path_(folder_ / "prefs.txt"), log_(log) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    canSave_ = !ec && std::filesystem::is_directory(folder_, ec);
    if (!canSave_) log_.Write("Save folder " + folder_.string() + " cannot be created; progress will not be saved");
}

void PrefsFile::Load(PreferenceStore& store) {
    std::ifstream in(path_);
    if (!in) return;
    std::string type, key;
    while (in >> type >> std::quoted(key)) {
        if (type == "int") {
            int v;
            if (in >> v) store.SetInt(key, v);
        } else if (type == "float") {
            float v;
            if (in >> v) store.SetFloat(key, v);
        } else if (type == "string") {
            std::string v;
            if (in >> std::quoted(v)) store.SetString(key, v);
        }
    }
    store.MarkClean();
}

bool PrefsFile::Save(const PreferenceStore& store) {
    if (!canSave_) return false;
    std::ofstream out(path_, std::ios::trunc);
    for (const auto& [key, value] : store.entries()) {
        if (const int* i = std::get_if<int>(&value)) out << "int " << std::quoted(key) << ' ' << *i << '\n';
        if (const float* f = std::get_if<float>(&value)) out << "float " << std::quoted(key) << ' ' << *f << '\n';
        if (const std::string* s = std::get_if<std::string>(&value))
            out << "string " << std::quoted(key) << ' ' << std::quoted(*s) << '\n';
    }
    return static_cast<bool>(out);
}

std::filesystem::path DefaultSaveFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "restaurant";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "restaurant";
    return "save";
}

}  // namespace engine
