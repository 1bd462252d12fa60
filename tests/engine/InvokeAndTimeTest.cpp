// Calls by name (CallMethod, Invoke, InvokeRepeating), the clock and the order of a frame.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Stopwatch.h"
#include "support/EngineKit.h"

using namespace engine;
using namespace enginetest;

namespace {

using Lines = std::vector<std::string>;

// A probe answering "Ping" (notes it) and "Add" (adds its int argument to value).
Probe& MakePinger(World& w, Journal& j, const std::string& name) {
    Probe& p = w.CreateObject(name).AddComponent<Probe>(&j);
    // The body is empty because the Probe journals each answered call itself, here as "P.Ping" for
    // an object named P.
    p.methods["Ping"] = [](Probe&, const Arg&) {};
    p.methods["Add"] = [](Probe& self, const Arg& a) {
        // The invokes in these tests pass no argument, so Add then leaves value alone and only its
        // journal line counts.
        if (const int* i = std::get_if<int>(&a)) self.value += *i;
    };
    return p;
}

// --- Invoke

TEST(EngineInvoke, InvokeCallsByNameAfterADelayOnScaledTime) {
    struct Case {
        const char* what;
        double delay;
        float timeScale;
        long long frame;  // -1: not within 300 frames
    };
    // The call comes in the first frame whose scaled time reaches the delay. At double speed a
    // frame adds 2/30 s, so 0.5 s needs 7.5 frames and falls in frame 8; at half speed 1 s needs
    // 60. At time scale 0 the clock stands still and the call never falls due.
    const Case cases[] = {
        {"1 s at 30 fps", 1.0, 1, 30},
        {"0 s: the next frame", 0.0, 1, 1},
        {"a negative delay: the next frame", -2.0, 1, 1},
        {"0.5 s at double speed", 0.5, 2, 8},
        {"1 s at half speed", 1.0, 0.5f, 60},
        {"1 s at time scale 0", 1.0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        Journal j{&w};
        w.time.timeScale = c.timeScale;
        Probe& p = MakePinger(w, j, "P");
        j.Clear();
        p.Invoke("Ping", c.delay);
        EXPECT_TRUE(w.IsInvoking(p, "Ping"));
        Steps(w, 300);
        EXPECT_EQ(j.FrameOf("P.Ping"), c.frame);
        EXPECT_LE(j.Count("P.Ping"), 1u);
        // In the frozen case the call is still waiting, so only the cases that ran must leave
        // nothing pending.
        if (c.frame > 0) {
            EXPECT_FALSE(w.IsInvoking(p));
        }
    }
}

TEST(EngineInvoke, InvokeRepeatingRepeatsAtItsRate) {
    World w;
    Journal j{&w};
    Probe& p = MakePinger(w, j, "P");
    j.Clear();
    // Due at 0.5, 1.5, 2.5 and 3.5 s, which at 30 frames a second are frames 15, 45, 75 and 105.
    p.InvokeRepeating("Ping", 0.5, 1.0);
    Steps(w, 110);
    std::vector<std::uint64_t> frames;
    // lines and frames run side by side: entry i of one belongs to entry i of the other.
    for (std::size_t i = 0; i < j.lines.size(); ++i)
        if (j.lines[i] == "P.Ping") frames.push_back(j.frames[i]);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{15, 45, 75, 105}));

    // Frozen at time scale 0, on again after.
    w.time.timeScale = 0;
    Steps(w, 100);
    EXPECT_EQ(j.Count("P.Ping"), 4u);
    w.time.timeScale = 1;
    // These frames bring the game clock to 140/30 = 4.67 s, just past one due time. Had the 100
    // frozen frames counted, several calls would have come due.
    Steps(w, 30);  // due at 4.5 s, the game clock is at 110/30 s
    EXPECT_EQ(j.Count("P.Ping"), 5u);
    EXPECT_TRUE(w.IsInvoking(p, "Ping"));
}

TEST(EngineInvoke, AnInvokeMadeDuringAFrameRunsInALaterFrame) {
    World w;
    Journal j{&w};
    Probe& p = MakePinger(w, j, "P");
    // Invokes run after the updates of a frame, so a call with delay 0 made in the third update
    // could still fit into frame 3. It must wait for frame 4.
    p.onUpdate = [](Probe& self) {
        if (self.updates == 3) self.Invoke("Ping", 0);
    };
    Steps(w, 5);
    EXPECT_EQ(j.FrameOf("P.Ping"), 4);
}

TEST(EngineInvoke, CancelInvokeStopsByNameOrAll) {
    World w;
    Journal j{&w};
    Probe& p = MakePinger(w, j, "P");
    Probe& q = MakePinger(w, j, "Q");
    p.InvokeRepeating("Ping", 0, kFrame);
    p.InvokeRepeating("Add", 0, kFrame);
    // A one-shot Ping beside the repeating one: cancelling by name must drop both. The 40 frames
    // after the cancel run past its due time of 1 s, so a leftover would show in the count.
    p.Invoke("Ping", 1);
    q.InvokeRepeating("Ping", 0, kFrame);
    // The counts below come from one call a frame: P.Add 1 + 40 = 41, Q.Ping 1 + 40 + 2 = 43.
    w.Step(kFrame);
    p.CancelInvoke("Ping");
    EXPECT_FALSE(w.IsInvoking(p, "Ping"));
    EXPECT_TRUE(w.IsInvoking(p, "Add"));
    EXPECT_TRUE(w.IsInvoking(p));
    Steps(w, 40);
    EXPECT_EQ(j.Count("P.Ping"), 1u);
    EXPECT_EQ(j.Count("P.Add"), 41u);
    p.CancelInvoke();
    EXPECT_FALSE(w.IsInvoking(p));
    Steps(w, 2);
    EXPECT_EQ(j.Count("P.Add"), 41u);
    EXPECT_EQ(j.Count("Q.Ping"), 43u);  // another component's invokes stay

    // A repeating invoke may cancel itself.
    q.methods["Ping"] = [](Probe& self, const Arg&) { self.CancelInvoke("Ping"); };
    // Ping runs in the first of these frames, cancels itself and stays away in the other two: 43 +
    // 1 = 44.
    Steps(w, 3);
    EXPECT_EQ(j.Count("Q.Ping"), 44u);
}

TEST(EngineInvoke, InvokesAreCancelledWithTheirObject) {
    World w;
    Journal j{&w};
    Probe& p = MakePinger(w, j, "P");
    p.Invoke("Ping", 0.5);
    p.InvokeRepeating("Add", 0, kFrame);
    w.Step(kFrame);
    // The object goes only at the end of the next frame, after the invokes, so Add runs once more.
    // Ping, due in frame 15, is dropped with it.
    w.Destroy(&p.gameObject());
    Steps(w, 60);
    EXPECT_FALSE(j.Has("P.Ping"));
    EXPECT_EQ(j.Count("P.Add"), 2u);  // frame 1, and frame 2 that destroyed it
}

TEST(EngineInvoke, AnInactiveObjectIsNotInvoked) {
    World w;
    Journal j{&w};
    Probe& p = MakePinger(w, j, "P");
    p.InvokeRepeating("Ping", 0, kFrame);
    // The invoke is held, not cancelled: it is passed over while the object is inactive and runs
    // in the first frame after it is switched on.
    p.gameObject().SetActive(false);
    Steps(w, 3);
    EXPECT_FALSE(j.Has("P.Ping"));
    p.gameObject().SetActive(true);
    w.Step(kFrame);
    EXPECT_TRUE(j.Has("P.Ping"));
}

TEST(EngineInvoke, AnUnknownMethodIsLoggedNotACrash) {
    World w;
    Journal j{&w};
    Probe& p = MakePinger(w, j, "Waiter");
    p.Invoke("Nope", 0);
    p.InvokeRepeating("AlsoNope", 0, kFrame);
    Steps(w, 3);
    EXPECT_TRUE(w.log.Contains("No method 'Nope' on 'Waiter'"));
    EXPECT_TRUE(w.log.Contains("No method 'AlsoNope' on 'Waiter'"));
    // Three updates in three steps: the unanswered calls did not cut a frame short.
    EXPECT_EQ(p.updates, 3);
}

TEST(EngineCallMethod, CallsEveryComponentThatAnswersAndLogsWhenNoneDoes) {
    World w;
    Journal j{&w};
    GameObject& o = w.CreateObject("Button");
    Probe& a = o.AddComponent<Probe>(&j, "a");
    Probe& b = o.AddComponent<Probe>(&j, "b");
    Probe& silent = o.AddComponent<Probe>(&j, "silent");
    std::string got;
    // Only a and b get the method. The text in got shows the order of the calls, a before b as
    // they were added, and the type in which the argument arrived; a call without one delivers
    // monostate.
    for (Probe* p : {&a, &b})
        p->methods["Take"] = [&got](Probe& self, const Arg& arg) {
            got += self.label + ":";
            if (const int* i = std::get_if<int>(&arg)) got += std::to_string(*i);
            // std::to_string gives 2.500000 for 2.5f, and the first three characters keep 2.5.
            if (const float* f = std::get_if<float>(&arg)) got += std::to_string(*f).substr(0, 3);
            if (const std::string* s = std::get_if<std::string>(&arg)) got += *s;
            if (std::holds_alternative<std::monostate>(arg)) got += "-";
            got += " ";
        };
    j.Clear();
    EXPECT_TRUE(w.CallMethod(o, "Take", 7));
    EXPECT_TRUE(w.CallMethod(o, "Take", 2.5f));
    EXPECT_TRUE(w.CallMethod(o, "Take", std::string("cola")));
    EXPECT_TRUE(w.CallMethod(o, "Take"));
    EXPECT_EQ(got, "a:7 b:7 a:2.5 b:2.5 a:cola b:cola a:- b:- ");
    EXPECT_FALSE(j.Has("silent.Take"));
    EXPECT_TRUE(w.log.lines().empty());

    EXPECT_FALSE(w.CallMethod(o, "Missing"));
    EXPECT_TRUE(w.log.Contains("No method 'Missing' on 'Button'"));
    (void)silent;
}

// --- time

TEST(EngineTime, FrameTimesAreScaledAndCapped) {
    struct Case {
        const char* what;
        float frame;
        float timeScale;
        float delta;
        float unscaled;
    };
    // The cap applies to the real frame before the scale does: 1 s becomes 1/3 s and then, at
    // scale 2, 2/3 s. So deltaTime can exceed the cap when timeScale is above 1, while
    // unscaledDeltaTime cannot.
    const Case cases[] = {
        {.what = "30 fps", .frame = kFrame, .timeScale = 1, .delta = kFrame, .unscaled = kFrame},
        {.what = "half speed", .frame = kFrame, .timeScale = 0.5f, .delta = kFrame * 0.5f, .unscaled = kFrame},
        {.what = "frozen", .frame = kFrame, .timeScale = 0, .delta = 0, .unscaled = kFrame},
        {.what = "a long frame is capped at 1/3 s", .frame = 2.0f, .timeScale = 1,
         .delta = 1.0f / 3, .unscaled = 1.0f / 3},
        {.what = "capped, then scaled", .frame = 1.0f, .timeScale = 2, .delta = 2.0f / 3, .unscaled = 1.0f / 3},
        {.what = "a negative frame counts as none", .frame = -1.0f, .timeScale = 1, .delta = 0, .unscaled = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.time.timeScale = c.timeScale;
        Steps(w, 3, c.frame);
        EXPECT_FLOAT_EQ(w.time.deltaTime, c.delta);
        EXPECT_FLOAT_EQ(w.time.unscaledDeltaTime, c.unscaled);
        EXPECT_NEAR(w.time.time, 3.0 * c.delta, 1e-6);
        EXPECT_NEAR(w.time.unscaledTime, 3.0 * c.unscaled, 1e-6);
        // A frame that adds no time is still counted.
        EXPECT_EQ(w.time.frameCount, 3u);
    }
}

TEST(EngineTime, ATimeScaleChangeTakesEffectFromTheNextFrame) {
    World w;
    std::vector<float> deltas;
    std::vector<double> times;
    Probe& p = w.CreateObject("Pause").AddComponent<Probe>();
    // deltaTime is settled before the updates run, so the change made in frame 2 first shows in
    // frame 3, and the one made in frame 4 shows in frame 5. Updates go on at time scale 0;
    // otherwise this probe could not start the clock again.
    p.onUpdate = [&](Probe& self) {
        deltas.push_back(self.world().time.deltaTime);
        times.push_back(self.world().time.time);
        if (self.updates == 2) self.world().time.timeScale = 0;
        if (self.updates == 4) self.world().time.timeScale = 1;
    };
    Steps(w, 5);
    EXPECT_EQ(deltas, (std::vector<float>{kFrame, kFrame, 0, 0, kFrame}));
    // Entry 1 is frame 2 and entry 3 is frame 4: the game clock stood still between them.
    EXPECT_DOUBLE_EQ(times[3], times[1]);
    EXPECT_NEAR(w.time.time, 3.0 * kFrame, 1e-6);
    EXPECT_NEAR(w.time.unscaledTime, 5.0 * kFrame, 1e-6);
}

// Input, then start and per-frame steps, then routines in start order, then invokes, then
// end-of-frame destruction and scene load.
class FrameOrder : public Behaviour<FrameOrder> {
public:
    // Null until the test sets it, which must happen before the next Step, where Start writes the
    // first note.
    Journal* journal = nullptr;
    std::string label;
    Routine Loop() {
        for (;;) {
            // Waits before it notes, because a routine runs up to its first wait as soon as it is
            // started; a note placed ahead would land before "F.start".
            co_await NextFrame();
            note("routine");
        }
    }
    void Start() override { note("start"); }
    void Update() override { note(world().input.pointerDown ? "update(tap)" : "update"); }
    void OnDestroy() override { note("destroy"); }
    // Answers to any name, so an invoke reaches the journal without a method table.
    bool Call(std::string_view m, const Arg&) override {
        note(std::string(m));
        return true;
    }

private:
    void note(const std::string& what) { journal->Add(label + "." + what); }
};

TEST(EngineFrame, AFrameRunsItsStepsInOrder) {
    World w;
    Journal j{&w};
    w.RegisterScene("Next", 1, [&](World& world) { world.CreateObject("Fresh").AddComponent<Probe>(&j); });
    auto make = [&](const char* label) -> FrameOrder& {
        FrameOrder& f = w.CreateObject(label).AddComponent<FrameOrder>();
        f.journal = &j;
        f.label = label;
        return f;
    };
    FrameOrder& f = make("F");
    f.StartRoutine(f.Loop());
    w.Step(kFrame);
    EXPECT_EQ(j.lines, (Lines{"F.start", "F.update", "F.routine"}));
    j.Clear();

    FrameOrder& g = make("G");
    f.Invoke("invoke", 0);
    g.StartRoutine(g.Loop());
    f.StartRoutine(f.Loop());  // a second routine of F, started after G's
    // Destroy and LoadScene are asked for before the step but carried out at its end, so F still
    // updates and runs its routines and its invoke. Then F goes by Destroy, G goes with the old
    // scene, and only after that is Fresh built.
    w.Destroy(&f.gameObject());
    w.LoadScene("Next");
    w.input.pointerDown = true;
    w.Step(kFrame);
    EXPECT_EQ(j.lines, (Lines{"G.start", "F.update(tap)", "G.update(tap)", "F.routine", "G.routine", "F.routine",
                              "F.invoke", "F.destroy", "G.destroy", "Fresh.Awake", "Fresh.OnEnable"}));
    EXPECT_FALSE(w.input.pointerDown);  // input lasts one frame
    EXPECT_EQ(w.activeSceneName(), "Next");
}

// --- stopwatch

TEST(EngineStopwatch, MeasuresWhileRunningAndPrintsLikeATimeSpan) {
    Stopwatch s;
    EXPECT_EQ(s.ElapsedMilliseconds(), 0);
    EXPECT_EQ(s.ElapsedText(), "00:00:00.0000000");
    s.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    s.Stop();
    const auto once = s.ElapsedMilliseconds();
    // A sleep can last longer than asked but not shorter, so only the lower bound is checked.
    EXPECT_GE(once, 5);
    const std::string text = s.ElapsedText();
    // Eight characters of hh:mm:ss, the dot and seven digits of the fraction: 8 + 1 + 7 = 16.
    ASSERT_EQ(text.size(), 16u);
    EXPECT_EQ(text.substr(0, 9), "00:00:00.");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    s.Stop();  // stopping a stopped watch changes nothing
    EXPECT_EQ(s.ElapsedText(), text);
}

}  // namespace
