/*
 * Keeps colours and floats in two separate maps, whose transparent comparison lets a string_view
 * be looked up without building a string.
 */
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Named colour and float properties ("_Color", "_Cutoff", ...). Each renderer holds its own.
struct Material {
    std::string name;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;

    void SetColor(std::string_view key, const Color& c) { colors.insert_or_assign(std::string(key), c); }
    // A key that was not set reads as white and is not added.
    Color GetColor(std::string_view key) const {
        const auto it = colors.find(key);
        return it == colors.end() ? Color::white() : it->second;
    }
    void SetFloat(std::string_view key, float v) { floats.insert_or_assign(std::string(key), v); }
    // An unset key reads as 0, the same as a stored 0.
    float GetFloat(std::string_view key) const {
        const auto it = floats.find(key);
        return it == floats.end() ? 0.0f : it->second;
    }
};

}  // namespace engine
