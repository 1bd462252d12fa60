#pragma once
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/common/PrefKeys.h"

namespace game {

class TheGameController;

// The actions every tutorial step of the three restaurants is built from, on the game
// controller's shared tutorial objects: the panel, the guide figure and its own image, the
// text, the highlight slots with their tap markers, the freeze that stops the game while a
// step waits for a tap, and the restaurant's tap gate. A missing object is skipped and a
// missing slot logged, so a scene without them still plays.
//
// A host gone mid-routine: a tutorial routine may run on the object whose tap moved it on
// (a bin, a plate, an item) and ends with that object, as every routine does. After each
// wait it also goes on only while the game controller it talks through is still there:
//     if (!co_await t.Wait(1)) co_return;
class Tutorial {
public:
    // A wait of the engine's that answers, once over, whether the host is still there.
    struct HostWait {
        decltype(engine::Wait(0)) wait;
        engine::ObjRef host;
        bool await_ready() const noexcept { return false; }
        void await_suspend(engine::Routine::Handle h) { wait.await_suspend(h); }
        bool await_resume() const noexcept { return static_cast<bool>(host); }
    };

    // `gate` is the restaurant's tap gate: "TutClick", "D_TutClick" or "P_TutClick".
    Tutorial(TheGameController& gc, const pref::IntKey& gate);

    void panel(bool on) const;
    void guider(bool on) const;       // the guide object, with all below it
    void guiderImage(bool on) const;  // only the guide's own image
    void moveGuider(float x, float y) const;
    void text(std::string_view t) const;
    void slot(int i, bool on) const;
    void marker(int i, bool on) const;  // the slot's first child
    void freeze(bool frozen) const;     // the time scale 0 while a step waits for a tap, else 1
    void gate(int step) const;
    void popSound() const;  // the pop that marks an item framed by a hint

    engine::PreferenceStore& prefs() const;
    bool is(const pref::StringKey& key, std::string_view value) const;
    void finish(const pref::StringKey& key) const;  // the key reads "Done"

    HostWait Wait(double seconds) const { return {engine::Wait(seconds), host_}; }
    HostWait NextFrame() const { return {engine::NextFrame(), host_}; }

private:
    TheGameController& gc_;
    engine::ObjRef host_;
    const pref::IntKey& gate_;
};

}  // namespace game
