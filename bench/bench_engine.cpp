// Engine benchmarks: the cost of a frame with nothing in it, of a frame with many waiting
// routines, and of spawning and destroying a small object. They print figures and assert nothing.
#include <benchmark/benchmark.h>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

void BM_EmptyFrame(benchmark::State& state) {
    engine::World w;
    for (auto _ : state) w.Step(kFrame);
}
BENCHMARK(BM_EmptyFrame);

// One routine per component, looping forever on a wait.
class Sleeper : public engine::Behaviour<Sleeper> {
public:
    long resumes = 0;
    engine::Routine WaitLoop(double seconds) {
        for (;;) {
            co_await engine::Wait(seconds);
            ++resumes;
        }
    }
    engine::Routine NextFrameLoop() {
        for (;;) {
            co_await engine::NextFrame();
            ++resumes;
        }
    }
    engine::Routine MixedLoop(double seconds) {
        for (;;) {
            co_await engine::Wait(seconds);
            co_await engine::NextFrame();
            ++resumes;
        }
    }
};

enum Kind { kWaitHalfSecond = 0, kNextFrame = 1, kWaitThenNextFrame = 2 };

// Arguments: number of routines, kind of loop. Each iteration is one frame step.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Kind kind = static_cast<Kind>(state.range(1));
    engine::World w;
    std::vector<Sleeper*> sleepers;
    for (int i = 0; i < n; ++i) {
        Sleeper& s = w.CreateObject("Sleeper" + std::to_string(i)).AddComponent<Sleeper>();
        // Spread the waits so some end in every frame.
        const double wait = 0.5 + 0.01 * (i % 17);
        if (kind == kWaitHalfSecond) s.StartRoutine(s.WaitLoop(wait));
        if (kind == kNextFrame) s.StartRoutine(s.NextFrameLoop());
        if (kind == kWaitThenNextFrame) s.StartRoutine(s.MixedLoop(wait));
        sleepers.push_back(&s);
    }
    for (auto _ : state) w.Step(kFrame);
    long resumes = 0;
    for (const Sleeper* s : sleepers) resumes += s->resumes;
    state.counters["routines"] = static_cast<double>(w.routineCount());
    state.counters["resumes/frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(kind == kWaitHalfSecond ? "Wait" : kind == kNextFrame ? "NextFrame" : "Wait+NextFrame");
}
BENCHMARK(BM_FrameWithWaitingRoutines)
    ->Args({1000, kWaitHalfSecond})
    ->Args({1000, kNextFrame})
    ->Args({1000, kWaitThenNextFrame})
    ->Unit(benchmark::kMicrosecond);

// A customer-like template: a few components, a child, handles that point inside it.
class Holder : public engine::Behaviour<Holder> {
public:
    engine::ObjRef bubble;
    engine::CompRef<engine::SpriteRenderer> bubbleSprite;
    int state = 0;
    void Update() override { ++state; }
    void References(engine::RefVisitor& v) override {
        v(bubble);
        v(bubbleSprite);
    }
};

engine::GameObject& BuildTemplate(engine::World& w) {
    engine::GameObject& t = w.CreateTemplate("Customer");
    t.AddComponent<engine::SpriteRenderer>().sprite = "customer";
    t.AddComponent<engine::BoxCollider>();
    engine::Animator& a = t.AddComponent<engine::Animator>();
    engine::AnimatorState walk;
    walk.name = "Walk";
    walk.length = 1;
    walk.next = "Idle";
    engine::AnimatorState idle;
    idle.name = "Idle";
    a.states = {walk, idle};
    a.defaultState = "Walk";
    engine::GameObject& bubble = w.CreateObject("Bubble", &t);
    bubble.AddComponent<engine::SpriteRenderer>().sprite = "bubble";
    Holder& h = t.AddComponent<Holder>();
    h.bubble = bubble.ref();
    h.bubbleSprite = bubble.GetComponentRef<engine::SpriteRenderer>();
    return t;
}

// One copy made and destroyed per iteration, with the frame step that destroys it.
void BM_SpawnAndDestroy(benchmark::State& state) {
    engine::World w;
    engine::GameObject& templ = BuildTemplate(w);
    for (auto _ : state) {
        engine::GameObject& c = w.Instantiate(templ, {1, 2, 0});
        benchmark::DoNotOptimize(&c);
        w.Destroy(&c);
        w.Step(kFrame);
    }
    state.counters["objects"] = static_cast<double>(w.objects().size());
    state.counters["spawns/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpawnAndDestroy)->Unit(benchmark::kMicrosecond);

// Many copies alive at once: spawn a batch, run a frame, destroy the batch.
void BM_SpawnAndDestroyBatch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::World w;
    engine::GameObject& templ = BuildTemplate(w);
    std::vector<engine::GameObject*> made;
    for (auto _ : state) {
        made.clear();
        for (int i = 0; i < n; ++i) made.push_back(&w.Instantiate(templ, {static_cast<float>(i), 0, 0}));
        w.Step(kFrame);
        for (engine::GameObject* o : made) w.Destroy(o);
        w.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SpawnAndDestroyBatch)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
