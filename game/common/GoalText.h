#pragma once
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A score or target as the level interface and the map show it: at most seven significant digits,
// no trailing zeros or point (150, 12.5).
inline std::string GoalText(float v) {
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

// Seconds left on the countdown, to the nearest whole second, halves to the even one.
inline std::string TimerText(float secondsLeft) { return GoalText(std::nearbyint(secondsLeft)); }

// A number read back from a label; nothing when the label does not hold one.
inline std::optional<float> ParseGoalText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace game
