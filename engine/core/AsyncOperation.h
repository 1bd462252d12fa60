#pragma once
#include <memory>

namespace engine {

// A scene load running in the background, as the one who asked for it sees it. Its progress
// climbs over a few frames up to 0.9; then the new scene replaces the current one at the end
// of a frame, progress reads 1 and isDone turns true. A load of an unknown scene, or one
// replaced by a later request, is done at once without loading anything. An operation that
// was never started reads as done, so nobody waits on it for ever.
class AsyncOperation {
public:
    AsyncOperation() = default;

    float progress() const { return state_ ? state_->progress : 0.0f; }
    bool isDone() const { return !state_ || state_->done; }

private:
    friend class World;
    struct State {
        float progress = 0;
        bool done = false;
    };
    explicit AsyncOperation(std::shared_ptr<const State> state) : state_(std::move(state)) {}
    std::shared_ptr<const State> state_;
};

}  // namespace engine
