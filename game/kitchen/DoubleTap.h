#pragma once
#include "engine/core/World.h"

namespace game {

// The double tap the plates and the pan share. A first tap waits `delay` seconds of game time
// for a second one: a second tap in time is a pair, and otherwise the first acts alone, on
// the ray it went down on. A tap after the window has closed is a new first tap, and the
// waiting one acts first, even when frames are long enough that no frame fell between the two.
//
// The owner keeps the window's state in its own fields (the last first tap's game time and
// whether a first tap waits) and calls Step once a frame with what each kind of tap does;
// `x` and `y` hold where the last tap went down while the callbacks run.
class DoubleTap {
public:
    float x = 0, y = 0;

    template <class OnFirst, class OnSecond, class OnSingle>
    void Step(const engine::World& w, float delay, double& firstTapTime, bool& waiting, OnFirst onFirst,
              OnSecond onSecond, OnSingle onSingle) {
        const auto single = [&] {
            onSingle();
            waiting = false;
        };
        const auto closed = [&] { return w.time.time - firstTapTime > delay; };
        if (w.input.pointerDown && waiting && closed()) single();
        if (w.input.pointerDown) {
            x = w.input.pointerX;
            y = w.input.pointerY;
            if (waiting) {
                waiting = false;
                onSecond();
            } else {
                waiting = true;
                onFirst();
                firstTapTime = w.time.time;
            }
        }
        if (waiting && closed()) single();  // no second tap came in time
    }
};

}  // namespace game
