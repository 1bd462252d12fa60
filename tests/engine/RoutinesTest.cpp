// Routines: C++20 coroutines owned by a component, resumed once per frame after the
// per-frame steps, waiting on scaled time, unscaled time, the next frame or a condition.
#include <gtest/gtest.h>

#include "support/EngineKit.h"

using namespace engine;
using namespace enginetest;

namespace {

using Lines = std::vector<std::string>;
using MakeWait = std::function<detail::WaitAwaiter()>;

// Counts how many of its kind are alive, so a test can see a routine's frame go away.
struct Guard {
    // Goes up by one for each Guard destroyed. It is not owned, and the destructor writes through
    // it, so the int must still exist when the routine's frame goes away.
    int* gone;
    explicit Guard(int* g) : gone(g) {}
    // A copy would be destroyed as well and count the same frame twice.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { ++*gone; }
};

class Waiter : public Behaviour<Waiter> {
public:
    // Not owned; while it is null, note does nothing.
    Journal* journal = nullptr;
    std::string label = "W";

    // Notes "<label>.<mark>.begin", waits once, notes "<label>.<mark>.end".
    Routine Once(MakeWait make, std::string mark) {
        note(mark + ".begin");
        // The wait is made only when this line is reached, so it counts from here. The factory is
        // a by-value parameter and so lives in the coroutine's frame; a reference could dangle
        // once the starting call has returned.
        co_await make();
        note(mark + ".end");
    }
    // Notes "<label>" every time it resumes, forever.
    Routine Forever(MakeWait make) {
        for (;;) {
            // Each pass needs a new awaiter, which is why callers hand over a factory and not a
            // finished wait.
            co_await make();
            note("");
        }
    }
    // Like Forever, with a guard living in the routine's frame.
    Routine Guarded(int* gone) {
        // The loop below never ends, so this guard is destroyed only when the routine's frame
        // itself is destroyed from outside.
        Guard g(gone);
        for (;;) {
            co_await NextFrame();
            note("");
        }
    }
    Routine Nothing() {
        note("nothing");
        // This keyword is what makes the function a coroutine; it finishes without ever waiting.
        co_return;
    }
    // Starts a routine on this component from inside a running routine.
    Routine Spawn(MakeWait inner) {
        // Waiting first means that the start below happens while the world is resuming routines,
        // not inside the outer StartRoutine call.
        co_await NextFrame();
        note("spawn");
        StartRoutine(Once(std::move(inner), "inner"));
    }

    void note(const std::string& what) {
        // An empty mark gives the bare label, so the tests can count the resumes of a Forever
        // routine by counting lines such as "W".
        if (journal) journal->Add(what.empty() ? label : label + "." + what);
    }
};

// The component keeps the address of the journal, so the journal must outlive every Step that can
// resume one of its routines. The returned reference is to a component on an object of the world.
Waiter& MakeWaiter(World& w, Journal& j, std::string label) {
    GameObject& o = w.CreateObject(label);
    Waiter& r = o.AddComponent<Waiter>();
    r.journal = &j;
    // The move comes last because CreateObject above still needs the text.
    r.label = std::move(label);
    return r;
}

MakeWait ForSeconds(double s) {
    // The seconds are captured by value, so the factory can sit in a table and be called long
    // after this function has returned.
    return [s] { return Wait(s); };
}
MakeWait ForNextFrame() {
    return [] { return NextFrame(); };
}

TEST(EngineRoutines, TheFirstSegmentRunsInsideTheStartCall) {
    World w;
    Journal j{&w};
    Waiter& r = MakeWaiter(w, j, "W");
    const RoutineId id = r.StartRoutine(r.Once(ForSeconds(1), "a"));
    EXPECT_EQ(j.lines, (Lines{"W.a.begin"}));
    // Zero is the id handed back for a routine that was not kept, so a waiting one must have
    // another.
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(w.IsRoutineRunning(id));
    EXPECT_EQ(w.routineCount(), 1u);
}

TEST(EngineRoutines, ARoutineThatEndsInItsFirstSegmentIsNotKept) {
    World w;
    Journal j{&w};
    Waiter& r = MakeWaiter(w, j, "W");
    const RoutineId id = r.StartRoutine(r.Nothing());
    EXPECT_EQ(j.lines, (Lines{"W.nothing"}));
    EXPECT_EQ(id, 0u);
    EXPECT_FALSE(w.IsRoutineRunning(id));
    EXPECT_EQ(w.routineCount(), 0u);
    // If the finished routine were still listed, this step would try to resume it.
    w.Step(kFrame);
}

// Wherever a routine starts, its first wait ends at the earliest in the next frame.
TEST(EngineRoutines, ARoutineNeverResumesInTheFrameItStarted) {
    // BetweenFrames is started by the test itself after a step; the other four start from a
    // callback or a routine that runs inside Step.
    enum class Where { BetweenFrames, InStart, InUpdate, InARoutine, InAnInvoke };
    struct Case {
        const char* what;
        Where where;
    };
    const Case cases[] = {{"between frames", Where::BetweenFrames},
                          {"in Start", Where::InStart},
                          {"in Update", Where::InUpdate},
                          {"in another routine", Where::InARoutine},
                          {"in an invoke", Where::InAnInvoke}};
    for (const auto& [waitName, wait] : {std::pair<const char*, MakeWait>{"NextFrame", ForNextFrame()},
                                         std::pair<const char*, MakeWait>{"Wait(0)", ForSeconds(0)}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " / " + waitName);
            World w;
            Journal j{&w};
            Waiter& r = MakeWaiter(w, j, "W");
            Probe& p = r.gameObject().AddComponent<Probe>();
            // The callbacks below each hold their own copy of the wait, independent of the loop's
            // binding.
            const MakeWait waitCopy = wait;
            auto go = [&r, waitCopy](Probe&) { r.StartRoutine(r.Once(waitCopy, "x")); };
            if (c.where == Where::InStart) p.onStart = go;
            if (c.where == Where::InUpdate) p.onUpdate = [go](Probe& self) {
                // Without this check each Update would start another routine and the begin and end
                // lines would no longer form one pair.
                if (self.updates == 2) go(self);
            };
            if (c.where == Where::InAnInvoke) {
                p.methods["Go"] = [go](Probe& self, const Arg&) { go(self); };
                p.Invoke("Go", 0);
            }
            // The outer routine starts before the first step and resumes in it, and only then
            // starts the "inner" one that is measured.
            if (c.where == Where::InARoutine) r.StartRoutine(r.Spawn(waitCopy));
            w.Step(kFrame);
            if (c.where == Where::BetweenFrames) go(p);
            Steps(w, 4);
            // Only one of the two marks is noted in each case. The max picks it, which relies on a
            // missing line giving a negative frame; the asserts below catch the case where neither
            // was noted.
            const long long begin = std::max(j.FrameOf("W.x.begin"), j.FrameOf("W.inner.begin"));
            const long long end = std::max(j.FrameOf("W.x.end"), j.FrameOf("W.inner.end"));
            ASSERT_GE(begin, 0);
            ASSERT_GE(end, 0);
            // Between frames the clock reads the frame before the one that comes next.
            EXPECT_EQ(end, begin + 1);
        }
    }
}

// Frames from the start of a wait (between frames) to the frame it ends in.
TEST(EngineRoutines, WaitsCountScaledGameTime) {
    struct Case {
        const char* what;
        MakeWait wait;
        float timeScale;
        float frameSeconds;
        int frames;
    };
    // The expected count is the wait divided by the scaled frame time. At half speed a frame adds
    // 1/60 s, so 1 s takes 60 frames. With the cap, a 0.5 s frame adds only 1/3 s, so 1 s takes 3
    // frames and not 2. Zero and negative waits still cost one frame, even at time scale 0.
    const Case cases[] = {
        {.what = "1 s at 30 fps", .wait = ForSeconds(1), .timeScale = 1, .frameSeconds = kFrame, .frames = 30},
        {.what = "2 s at 30 fps", .wait = ForSeconds(2), .timeScale = 1, .frameSeconds = kFrame, .frames = 60},
        {.what = "10 s at 30 fps", .wait = ForSeconds(10), .timeScale = 1, .frameSeconds = kFrame, .frames = 300},
        {.what = "0.5 s at 60 fps", .wait = ForSeconds(0.5), .timeScale = 1, .frameSeconds = 1.0f / 60, .frames = 30},
        {.what = "1 s at 25 fps (a frame time stored a hair short)", .wait = ForSeconds(1),
         .timeScale = 1, .frameSeconds = 1.0f / 25, .frames = 25},
        {.what = "1 s at half speed", .wait = ForSeconds(1), .timeScale = 0.5f, .frameSeconds = kFrame, .frames = 60},
        {.what = "1 s at double speed", .wait = ForSeconds(1), .timeScale = 2, .frameSeconds = kFrame, .frames = 15},
        {.what = "1 s with 0.5 s frames (capped at 1/3 s)", .wait = ForSeconds(1),
         .timeScale = 1, .frameSeconds = 0.5f, .frames = 3},
        {.what = "Wait(0)", .wait = ForSeconds(0), .timeScale = 1, .frameSeconds = kFrame, .frames = 1},
        {.what = "Wait(0) at time scale 0", .wait = ForSeconds(0), .timeScale = 0, .frameSeconds = kFrame, .frames = 1},
        {.what = "a negative wait", .wait = ForSeconds(-1), .timeScale = 1, .frameSeconds = kFrame, .frames = 1},
        {.what = "NextFrame", .wait = ForNextFrame(), .timeScale = 1, .frameSeconds = kFrame, .frames = 1},
        {.what = "NextFrame at time scale 0", .wait = ForNextFrame(),
         .timeScale = 0, .frameSeconds = kFrame, .frames = 1},
        {.what = "1 s of real time at time scale 0", .wait = [] { return WaitRealtime(1); },
         .timeScale = 0, .frameSeconds = kFrame, .frames = 30},
        {.what = "0.5 s of real time at double speed", .wait = [] { return WaitRealtime(0.5); },
         .timeScale = 2, .frameSeconds = kFrame, .frames = 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        Journal j{&w};
        w.time.timeScale = c.timeScale;
        Steps(w, 3, c.frameSeconds);  // not at time zero
        Waiter& r = MakeWaiter(w, j, "W");
        r.StartRoutine(r.Once(c.wait, "x"));
        // The two spare frames let a late ending show up as a wrong number, and they also bound
        // the loop if the wait never ends.
        for (int i = 0; i < c.frames + 2 && !j.Has("W.x.end"); ++i) w.Step(c.frameSeconds);
        // The start is read from the journal because three frames have already passed: a 1 s wait
        // at 30 fps begins at 3 and ends at 33.
        EXPECT_EQ(j.FrameOf("W.x.end") - j.FrameOf("W.x.begin"), c.frames);
    }
}

TEST(EngineRoutines, AOneSecondWaitStartedInAnUpdateEndsOnTheThirtiethFrameAfter) {
    World w;
    Journal j{&w};
    Waiter& r = MakeWaiter(w, j, "W");
    r.gameObject().AddComponent<Probe>().onUpdate = [&r](Probe& self) {
        // Routines are resumed after the updates of the same frame, yet frame 5 does not count
        // towards the wait: 30 full frames follow, giving 35.
        if (self.updates == 5) r.StartRoutine(r.Once(ForSeconds(1), "x"));
    };
    Steps(w, 40);
    EXPECT_EQ(j.FrameOf("W.x.begin"), 5);
    EXPECT_EQ(j.FrameOf("W.x.end"), 35);
}

TEST(EngineRoutines, WaitsStandStillAtTimeScaleZero) {
    World w;
    Journal j{&w};
    Waiter& r = MakeWaiter(w, j, "W");
    r.StartRoutine(r.Once(ForSeconds(1), "scaled"));
    r.StartRoutine(r.Once([] { return WaitRealtime(1); }, "real"));
    Steps(w, 15);  // half of each
    w.time.timeScale = 0;
    Steps(w, 300);
    EXPECT_FALSE(j.Has("W.scaled.end"));
    // Real time kept running through the freeze, so this wait took 15 frames before it and 15
    // within it.
    EXPECT_EQ(j.FrameOf("W.real.end"), 30);
    w.time.timeScale = 1;
    Steps(w, 15);
    // The scaled wait had 15 of its 30 frames left when time stopped: 15 + 300 frozen + 15 = 330.
    EXPECT_EQ(j.FrameOf("W.scaled.end"), 330);
}

TEST(EngineRoutines, RoutinesResumeInTheOrderTheyWereStarted) {
    World w;
    Journal j{&w};
    std::vector<Waiter*> rs;
    for (const char* n : {"A", "B", "C", "D", "E"}) rs.push_back(&MakeWaiter(w, j, n));
    // Started in another order than their objects were made, with different waits that end
    // in the same frames.
    const int order[] = {2, 0, 4, 1, 3};
    for (int i : order) rs[static_cast<std::size_t>(i)]->StartRoutine(
        rs[static_cast<std::size_t>(i)]->Forever(i % 2 ? ForNextFrame() : ForSeconds(0)));
    Steps(w, 3);
    // The indices 2, 0, 4, 1, 3 read as letters. C, A and E wait zero seconds while B and D wait
    // for the next frame, so grouping by kind of wait would not be enough to pass: the start order
    // must hold across both.
    const Lines frame = {"C", "A", "E", "B", "D"};
    Lines expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(j.lines, expected);
}

TEST(EngineRoutines, ARoutineEndsWhenItsObjectIsDestroyed) {
    World w;
    Journal j{&w};
    int gone = 0;
    Waiter& r = MakeWaiter(w, j, "W");
    const RoutineId id = r.StartRoutine(r.Guarded(&gone));
    Steps(w, 3);
    w.Destroy(&r.gameObject());
    // Destroy only marks the object; the routine's frame, and the guard in it, live until the
    // coming step is over.
    EXPECT_EQ(gone, 0);
    w.Step(kFrame);  // it still runs in the frame of the Destroy call
    // Three resumes from the steps before, plus one in the frame that removes the object.
    EXPECT_EQ(j.Count("W"), 4u);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(w.IsRoutineRunning(id));
    EXPECT_EQ(w.routineCount(), 0u);
    Steps(w, 3);
    EXPECT_EQ(j.Count("W"), 4u);
}

TEST(EngineRoutines, ARoutineBelongsToTheComponentThatStartedIt) {
    World w;
    Journal j{&w};
    Waiter& a = MakeWaiter(w, j, "A");
    Waiter& b = MakeWaiter(w, j, "B");
    // A starts a routine written on B: it is A's, and ends with A.
    const RoutineId viaA = a.StartRoutine(b.Forever(ForNextFrame()));
    // Both routines run the same coroutine on B and note the same label, so only the component
    // that StartRoutine was called on tells them apart.
    const RoutineId own = b.StartRoutine(b.Forever(ForNextFrame()));
    w.Destroy(&a.gameObject());
    Steps(w, 3);
    EXPECT_FALSE(w.IsRoutineRunning(viaA));
    EXPECT_TRUE(w.IsRoutineRunning(own));
    EXPECT_EQ(j.Count("B"), 4u);  // both in frame 1, then B's own
    w.Destroy(&b.gameObject());
    Steps(w, 3);
    // B's own routine runs once more in the frame that removes B, then stops: 4 + 1.
    EXPECT_EQ(j.Count("B"), 5u);
    EXPECT_EQ(w.routineCount(), 0u);
}

TEST(EngineRoutines, StopRoutineAndStopAllRoutinesEndThem) {
    World w;
    Journal j{&w};
    Waiter& r = MakeWaiter(w, j, "W");
    const RoutineId a = r.StartRoutine(r.Forever(ForNextFrame()));
    const RoutineId b = r.StartRoutine(r.Forever(ForNextFrame()));
    Waiter& other = MakeWaiter(w, j, "O");
    const RoutineId c = other.StartRoutine(other.Forever(ForNextFrame()));
    w.Step(kFrame);
    r.StopRoutine(a);
    // Stopping takes effect at once, without waiting for the next step.
    EXPECT_FALSE(w.IsRoutineRunning(a));
    EXPECT_TRUE(w.IsRoutineRunning(b));
    w.Step(kFrame);
    // Two lines from the first frame, when both ran, and one from the second, when only b was
    // left.
    EXPECT_EQ(j.Count("W"), 3u);
    r.StopAllRoutines();
    w.Step(kFrame);
    EXPECT_EQ(j.Count("W"), 3u);
    EXPECT_FALSE(w.IsRoutineRunning(b));
    EXPECT_TRUE(w.IsRoutineRunning(c));
    // Stopping all routines of one component leaves those of another alone, so this one has
    // resumed in each of the three frames.
    EXPECT_EQ(j.Count("O"), 3u);
}

TEST(EngineRoutines, SwitchingTheObjectOffEndsItsRoutines) {
    World w;
    Journal j{&w};
    GameObject& parent = w.CreateObject("Panel");
    GameObject& o = w.CreateObject("W", &parent);
    Waiter& r = o.AddComponent<Waiter>();
    r.journal = &j;
    const RoutineId id = r.StartRoutine(r.Forever(ForNextFrame()));
    w.Step(kFrame);
    // The object is switched off through its parent, and its routine must end inside this call,
    // not at the next step.
    parent.SetActive(false);
    EXPECT_FALSE(w.IsRoutineRunning(id));
    Steps(w, 2);
    parent.SetActive(true);  // it does not come back
    Steps(w, 2);
    // The one resume from before the switch. An ended routine is gone for good, so code that wants
    // it again after reactivation has to start it again.
    EXPECT_EQ(j.Count("W"), 1u);
}

TEST(EngineRoutines, ARoutineOfAnInactiveObjectDoesNotRun) {
    World w;
    Journal j{&w};
    Waiter& r = MakeWaiter(w, j, "W");
    r.gameObject().SetActive(false);
    // Starting on an inactive object is refused rather than postponed: nothing is kept for later,
    // and the log tells of it.
    const RoutineId id = r.StartRoutine(r.Forever(ForNextFrame()));
    EXPECT_FALSE(w.IsRoutineRunning(id));
    Steps(w, 3);
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(w.routineCount(), 0u);
    EXPECT_TRUE(w.log.Contains("inactive"));
}

TEST(EngineRoutines, WaitUntilResumesInTheFirstLaterFrameThePredicateHolds) {
    World w;
    Journal j{&w};
    Waiter& r = MakeWaiter(w, j, "W");
    bool open = true;  // already true: still not in the frame it started
    // The predicate captures the flag by reference and so sees its present value at each check.
    // The flag must therefore outlive the routine.
    r.StartRoutine(r.Once([&open] { return WaitUntil([&open] { return open; }); }, "now"));
    bool later = false;
    r.StartRoutine(r.Once([&later] { return WaitUntil([&later] { return later; }); }, "later"));
    r.gameObject().AddComponent<Probe>().onUpdate = [&later](Probe& self) {
        if (self.updates == 7) later = true;  // Updates come before routines in a frame
    };
    Steps(w, 10);
    EXPECT_EQ(j.FrameOf("W.now.end"), 1);
    // The flag is set in the update of frame 7 and the predicate is checked later in that same
    // frame, so no extra frame is lost.
    EXPECT_EQ(j.FrameOf("W.later.end"), 7);
}

// Start may hand its waiting part to a routine; Update runs meanwhile.
class SlowStarter : public Behaviour<SlowStarter> {
public:
    Journal* journal = nullptr;
    // Start returns as soon as Begin reaches its first wait, so the updates are not held up by it.
    void Start() override { StartRoutine(Begin()); }
    void Update() override { journal->Add("update"); }

private:
    Routine Begin() {
        journal->Add("start.begin");
        co_await Wait(0.1);
        journal->Add("start.end");
    }
};

TEST(EngineRoutines, StartCanBeARoutine) {
    World w;
    Journal j{&w};
    // The journal is set after AddComponent but before the first Step, which is when Start and
    // Update first use it; neither checks for null.
    w.CreateObject("S").AddComponent<SlowStarter>().journal = &j;
    Steps(w, 5);
    // Begun in frame 1 with 0.1 s to go: ends in frame 4 (4/30 s).
    EXPECT_EQ(j.lines, (Lines{"start.begin", "update", "update", "update", "update", "start.end", "update"}));
    // In this frame the update is noted before "start.end", because routines resume after the
    // updates.
    EXPECT_EQ(j.FrameOf("start.end"), 4);
}

TEST(EngineRoutines, ATimeScaleChangeDuringAWaitStretchesWhatIsLeft) {
    World w;
    Journal j{&w};
    Waiter& r = MakeWaiter(w, j, "W");
    r.StartRoutine(r.Once(ForSeconds(1), "x"));
    Steps(w, 15);              // 0.5 s done
    // The wait has to be measured in scaled time as it passes. Turned into a fixed number of
    // frames at the start, it would end at frame 30 in spite of the change.
    w.time.timeScale = 0.5f;   // the other 0.5 s take 30 frames
    Steps(w, 40);
    // 15 frames at full speed cover 0.5 s, and 30 frames of 1/60 s cover the rest.
    EXPECT_EQ(j.FrameOf("W.x.end"), 45);
}

}  // namespace
