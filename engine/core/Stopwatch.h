#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

// Measures real time; a stopwatch made with realTime false always reads zero, so headless
// runs stay repeatable.
class Stopwatch {
public:
    explicit Stopwatch(bool realTime = true) : real_(realTime) {}
    // Start on a running watch and Stop on a stopped one change nothing.
    void Start() {
        if (running_) return;
        begin_ = now();
        running_ = true;
    }
    void Stop() {
        if (!running_) return;
        elapsed_ += now() - begin_;
        running_ = false;
    }
    std::int64_t ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed()).count();
    }
    // "hh:mm:ss.fffffff", the way a time span prints.
    std::string ElapsedText() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point now() const { return real_ ? Clock::now() : Clock::time_point{}; }
    Clock::duration elapsed() const { return running_ ? elapsed_ + (now() - begin_) : elapsed_; }
    bool real_;
    Clock::time_point begin_{};
    Clock::duration elapsed_{};
    bool running_ = false;
};

}  // namespace engine
