/*
 * Prints the elapsed time down to a seven-digit fraction, counted in ticks of 100 nanoseconds.
 */
#include "engine/core/Stopwatch.h"

#include <cstdio>

namespace engine {

std::string Stopwatch::ElapsedText() const {
    // 1.5 s makes 15,000,000 ticks and prints 00:00:01.5000000.
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed()).count() / 100;
    const long long seconds = ticks / 10'000'000;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld.%07lld", seconds / 3600, (seconds / 60) % 60,
                  seconds % 60, static_cast<long long>(ticks % 10'000'000));
    return buf;
}

}  // namespace engine
