#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutinePromise;

// A resumable routine: a component method returning Routine and using co_await Wait(s),
// co_await NextFrame() and the like. The body runs eagerly up to its first wait, inside
// the call that creates it; Component::StartRoutine then hands it to the world's scheduler.
class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until };

struct RoutinePromise {
    WaitKind kind = WaitKind::None;
    double amount = 0;
    std::function<bool()> until;
    // Filled by the scheduler when the routine suspends.
    double target = 0;
    std::uint64_t earliestFrame = 0;

    Routine get_return_object() { return Routine{Routine::Handle::from_promise(*this)}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.kind = kind;
        p.amount = amount;
        p.until = std::move(until);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of scaled game time; stands still while the time scale is 0.
// A wait of 0 or less resumes in the next frame.
inline detail::WaitAwaiter Wait(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
// Waits the given seconds of unscaled time (interface that moves while the game is frozen).
inline detail::WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
// Resumes in the next frame, whatever the time scale.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Resumes in the first later frame in which the predicate holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
    return {WaitKind::Until, 0, std::move(pred)};
}

}  // namespace engine
