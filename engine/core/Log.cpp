/*
 * Write adds the optional echo and then goes through Keep, so both share the sink and the trimming
 * of old lines.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Log::Write(std::string line) {
    if (echo) std::fprintf(stderr, "%s\n", line.c_str());
    Keep(std::move(line));
}

void Log::Keep(std::string line) {
    // The sink must read the line before the move below gives its text away.
    if (sink) sink(line);
    lines_.push_back(std::move(line));
    if (keepLast > 0)
        while (lines_.size() > keepLast) lines_.pop_front();
}

bool Log::Contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine
