#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Integers, floats and strings by key. Every read names its default; a read of a key that
// holds another type gives the default. There is no presence test and no delete.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    const std::map<std::string, Value, std::less<>>& entries() const { return values_; }
    // True when something changed since the last MarkClean (the world then saves).
    bool dirty() const { return dirty_; }
    void MarkClean() { dirty_ = false; }
    // Replaces every value, as when a saved file is loaded.
    void Replace(std::map<std::string, Value, std::less<>> values) {
        values_ = std::move(values);
        dirty_ = false;
    }

private:
    void Set(std::string_view key, Value v);
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
