#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

class Stopwatch {
public:
    void Start() { begin_ = Clock::now(); running_ = true; }
    void Stop() { elapsed_ += Clock::now() - begin_; running_ = false; }
    std::int64_t ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed()).count();
    }
    // "hh:mm:ss.fffffff", the way a time span prints.
    std::string ElapsedText() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration elapsed() const { return running_ ? elapsed_ + (Clock::now() - begin_) : elapsed_; }
    Clock::time_point begin_{};
    Clock::duration elapsed_{};
    bool running_ = false;
};

}  // namespace engine
