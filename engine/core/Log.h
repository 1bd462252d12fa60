#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace engine {

// The engine's log: kept in order for the report and tests, echoed to stderr when asked.
class Log {
public:
    void Write(std::string line);
    // Kept like any line but never echoed: the player has been told it another way.
    void Keep(std::string line);
    const std::deque<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    bool Contains(const std::string& text) const;
    bool echo = false;
    // When above 0, only the newest this many lines are kept: a long window run would
    // otherwise grow without end. 0 keeps every line, as a headless report needs.
    std::size_t keepLast = 0;
    // Also handed every line as it is written (the window run keeps them in a file).
    std::function<void(const std::string&)> sink;

private:
    std::deque<std::string> lines_;
};

}  // namespace engine
