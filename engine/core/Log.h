#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The engine's log: kept in order for the report and tests, echoed to stderr when asked.
class Log {
public:
    void Write(std::string line);
    const std::vector<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    bool Contains(const std::string& text) const;
    bool echo = false;
    // Also handed every line as it is written (the window run keeps them in a file).
    std::function<void(const std::string&)> sink;

private:
    std::vector<std::string> lines_;
};

}  // namespace engine
