#pragma once
#include <charconv>
#include <string>

namespace engine {

// The shortest decimal text that reads back as the same float ("1.6", "0.3", "12").
inline std::string FloatText(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace engine
