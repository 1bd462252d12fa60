/*
 * Looks values up by key and exact type, and marks the store dirty only when a write changes
 * something.
 */
#include "engine/prefs/PreferenceStore.h"

namespace engine {

namespace {
// No conversion between types: a stored int 3 read as float gives the fallback, not 3.0.
template <class T>
T read(const std::map<std::string, PreferenceStore::Value, std::less<>>& values, std::string_view key,
       T fallback) {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}
}  // namespace

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return read<int>(values_, key, defaultValue);
}
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return read<float>(values_, key, defaultValue);
}
std::string PreferenceStore::GetString(std::string_view key, std::string defaultValue) const {
    return read<std::string>(values_, key, std::move(defaultValue));
}

void PreferenceStore::Set(std::string_view key, Value v) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(v));
    } else {
        // Variants are equal only when both type and value match, so writing float 3 over int 3
        // still counts as a change.
        if (it->second == v) return;
        it->second = std::move(v);
    }
    dirty_ = true;
}

}  // namespace engine
