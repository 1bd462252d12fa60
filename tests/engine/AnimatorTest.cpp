// The animator: named states with lengths, bool and trigger transitions, events that call
// methods by name on its object, and unscaled time for interface panels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "support/EngineKit.h"

using namespace engine;
using namespace enginetest;

namespace {

using Lines = std::vector<std::string>;

AnimatorState St(std::string name, float length = 0, std::string next = {}, std::vector<AnimationEvent> events = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.next = std::move(next);
    s.events = std::move(events);
    return s;
}

// A panel with an animator and a probe that answers the animator's events.
struct Panel {
    GameObject* object;
    Animator* animator;
    Probe* probe;
};

Panel MakePanel(World& w, Journal& j, std::vector<AnimatorState> states, std::vector<AnimatorTransition> transitions,
                std::string defaultState) {
    GameObject& o = w.CreateObject("Panel");
    o.SetActive(false);  // filled in before it wakes, as a scene builder does
    Animator& a = o.AddComponent<Animator>();
    a.states = std::move(states);
    a.transitions = std::move(transitions);
    a.defaultState = std::move(defaultState);
    Probe& p = o.AddComponent<Probe>();
    p.journal = &j;
    for (const char* m : {"Shown", "Hidden", "Tick", "Jump"})
        p.methods[m] = [](Probe& self, const Arg& arg) {
            if (const int* i = std::get_if<int>(&arg)) self.value = *i;
        };
    o.SetActive(true);
    return {&o, &a, &p};
}

TEST(EngineAnimator, EntersItsDefaultStateOnAwake) {
    World w;
    Journal j{&w};
    Panel p = MakePanel(w, j, {St("Idle"), St("Open")}, {}, "Idle");
    EXPECT_EQ(p.animator->currentState(), "Idle");
    EXPECT_EQ(p.animator->stateTime(), 0.0f);
    Steps(w, 10);
    EXPECT_EQ(p.animator->currentState(), "Idle");  // no length: it stays
    EXPECT_NEAR(p.animator->stateTime(), 10 * kFrame, 1e-5);
}

// A state with a length hands over to its next state when the length has run out.
TEST(EngineAnimator, AStateLastsItsLength) {
    struct Case {
        float length;
        float frameSeconds;
        int frames;
    };
    const Case cases[] = {
        {0.25f, kFrame, 8}, {0.5f, kFrame, 15}, {1.0f, kFrame, 30}, {2.0f, kFrame, 60},
        {3.0f, kFrame, 90}, {1.0f, 1.0f / 60, 60}, {0.1f, kFrame, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " s at " << std::lround(1 / c.frameSeconds) << " fps");
        World w;
        Journal j{&w};
        const AnimatorState show = St("Show", c.length, "Idle", {{c.length, "Shown", {}}});
        Panel p = MakePanel(w, j, {show, St("Idle")}, {}, "Show");
        int frames = 0;
        while (p.animator->currentState() == "Show" && frames < 1000) {
            w.Step(c.frameSeconds);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(j.FrameOf("Panel.Shown"), c.frames);  // the event at the very end fires too
    }
}

TEST(EngineAnimator, BoolsAndTriggersTakeTheirTransitions) {
    World w;
    Journal j{&w};
    Panel p = MakePanel(w, j, {St("Closed"), St("Open"), St("Shake")},
                        {
                            {"Closed", "Open", "", "isOpen", true},
                            {"Open", "Closed", "", "isOpen", false},
                            {"Open", "Shake", "shake", "", true},
                            {"", "Closed", "reset", "", true},
                        },
                        "Closed");
    Animator& a = *p.animator;
    EXPECT_FALSE(a.GetBool("isOpen"));
    a.SetBool("isOpen", true);
    EXPECT_TRUE(a.GetBool("isOpen"));
    w.Step(kFrame);
    EXPECT_EQ(a.currentState(), "Open");
    w.Step(kFrame);
    EXPECT_EQ(a.currentState(), "Open");

    a.SetTrigger("shake");
    w.Step(kFrame);
    EXPECT_EQ(a.currentState(), "Shake");  // the trigger is used up
    a.SetBool("isOpen", false);            // no transition from Shake on the bool
    w.Step(kFrame);
    EXPECT_EQ(a.currentState(), "Shake");

    // A trigger waits until a transition takes it; one that is reset never fires.
    a.Play("Closed");
    a.SetTrigger("shake");
    w.Step(kFrame);
    EXPECT_EQ(a.currentState(), "Closed");
    a.SetBool("isOpen", true);
    w.Step(kFrame);
    EXPECT_EQ(a.currentState(), "Open");
    w.Step(kFrame);
    EXPECT_EQ(a.currentState(), "Shake");  // the waiting trigger

    a.SetTrigger("shake");
    a.ResetTrigger("shake");
    a.SetTrigger("reset");  // from any state
    w.Step(kFrame);
    EXPECT_EQ(a.currentState(), "Closed");
    a.SetBool("isOpen", true);
    w.Step(kFrame);
    w.Step(kFrame);
    EXPECT_EQ(a.currentState(), "Open");

    EXPECT_TRUE(a.WasFired("shake"));
    EXPECT_EQ(a.FiredCount("shake"), 3);
    EXPECT_EQ(a.FiredCount("reset"), 1);
    EXPECT_FALSE(a.WasFired("never"));
    EXPECT_EQ(a.firedTriggers(), (Lines{"shake", "shake", "shake", "reset"}));
}

TEST(EngineAnimator, EventsCallMethodsByNameWithTheirArgument) {
    World w;
    Journal j{&w};
    const AnimatorState open = St("Open", 0.5f, "Idle", {{0, "Tick", 1}, {0.2f, "Jump", 7}, {0.4f, "Nobody", {}}});
    Panel p = MakePanel(w, j, {open, St("Idle")}, {}, "Open");
    Steps(w, 20);
    EXPECT_EQ(j.FrameOf("Panel.Tick"), 1);   // an event at 0 fires in the first frame
    EXPECT_EQ(j.FrameOf("Panel.Jump"), 6);   // 0.2 s
    EXPECT_EQ(j.Count("Panel.Tick"), 1u);
    EXPECT_EQ(j.Count("Panel.Jump"), 1u);
    EXPECT_EQ(p.probe->value, 7);
    EXPECT_TRUE(w.log.Contains("No method 'Nobody' on 'Panel'"));
    EXPECT_EQ(p.animator->currentState(), "Idle");

    // Entering the state again plays its events again.
    p.animator->Play("Open");
    Steps(w, 20);
    EXPECT_EQ(j.Count("Panel.Tick"), 2u);
    EXPECT_EQ(j.Count("Panel.Jump"), 2u);
}

TEST(EngineAnimator, AnUnscaledAnimatorRunsWhileTheGameIsFrozen) {
    struct Case {
        const char* what;
        bool unscaled;
        const char* stateAfter;
    };
    for (const Case c : {Case{"unscaled", true, "Idle"}, Case{"scaled", false, "Slide"}}) {
        SCOPED_TRACE(c.what);
        World w;
        Journal j{&w};
        Panel p = MakePanel(w, j, {St("Slide", 0.5f, "Idle", {{0.5f, "Shown", {}}}), St("Idle")}, {}, "Slide");
        p.animator->unscaledTime = c.unscaled;
        w.time.timeScale = 0;
        Steps(w, 30);
        EXPECT_EQ(p.animator->currentState(), c.stateAfter);
        EXPECT_EQ(j.Has("Panel.Shown"), c.unscaled);
    }
}

TEST(EngineAnimator, AnInactiveAnimatorStandsStill) {
    World w;
    Journal j{&w};
    Panel p = MakePanel(w, j, {St("Slide", 0.5f, "Idle", {{0.1f, "Shown", {}}}), St("Idle")}, {}, "Slide");
    p.object->SetActive(false);
    Steps(w, 30);
    EXPECT_EQ(p.animator->currentState(), "Slide");
    EXPECT_FALSE(j.Has("Panel.Shown"));
    p.object->SetActive(true);
    Steps(w, 30);
    EXPECT_EQ(p.animator->currentState(), "Idle");
    EXPECT_TRUE(j.Has("Panel.Shown"));
}

TEST(EngineAnimator, ACopyOfATemplateStartsInTheDefaultState) {
    World w;
    GameObject& t = w.CreateTemplate("Tip");
    Animator& a = t.AddComponent<Animator>();
    a.states = {St("Pop", 0.2f, "Gone"), St("Gone")};
    a.defaultState = "Pop";
    GameObject& copy = w.Instantiate(t, {});
    Animator* ca = copy.GetComponent<Animator>();
    EXPECT_EQ(ca->currentState(), "Pop");
    EXPECT_EQ(a.currentState(), "");  // the template itself never woke
    Steps(w, 6);
    EXPECT_EQ(ca->currentState(), "Gone");
}

// The single-clip player of the passing cars.
TEST(EngineAnimationPlayer, PlaysItsClipForItsLengthAlongItsPath) {
    World w;
    GameObject& car = w.CreateObject("Car");
    MeshRenderer& mesh = car.AddComponent<MeshRenderer>();
    mesh.enabled = false;
    AnimationPlayer& anim = car.AddComponent<AnimationPlayer>();
    anim.length = 1;
    anim.moves = true;
    anim.from = {-10, 0, 0};
    anim.to = {10, 0, 0};
    anim.showsRenderer = true;
    anim.Play();
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_TRUE(mesh.enabled);
    EXPECT_EQ(car.transform.localPosition, Vec3(-10, 0, 0));
    Steps(w, 15);
    EXPECT_NEAR(car.transform.localPosition.x, 0, 1e-3);
    Steps(w, 15);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FALSE(mesh.enabled);
    EXPECT_EQ(car.transform.localPosition, Vec3(10, 0, 0));
    EXPECT_EQ(anim.playCount(), 1);
}

// An effect plays for its duration, or again and again while it loops; a copy of a template
// keeps the look its sparks wear, though the copy's own name differs.
TEST(EngineParticleSystem, PlaysOnceOrLoopsAndACopyKeepsItsLook) {
    World w;
    GameObject& t = w.CreateTemplate("Puff");
    ParticleSystem& fx = t.AddComponent<ParticleSystem>();
    EXPECT_EQ(fx.look(), "Puff");
    fx.sparkLook = "Cloud";
    fx.loop = true;
    GameObject& once = w.Instantiate(t, {});
    GameObject& looping = w.Instantiate(t, {});
    auto* a = once.GetComponent<ParticleSystem>();
    auto* b = looping.GetComponent<ParticleSystem>();
    a->loop = false;
    EXPECT_EQ(b->look(), "Cloud");
    a->Play();
    b->Play();
    Steps(w, 45);  // 1.5 s of a 1 s effect
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    b->Stop();
    EXPECT_FALSE(b->isPlaying());
}

}  // namespace
