#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "game/level_play/TheGameController.h"
#include "game/scenes/PlayScenes.h"

namespace {

// One frame of the burger level once every seat is taken.
void BM_BurgerFrameAllSeatsTaken(benchmark::State& state) {
    engine::World w;
    w.realClock = false;
    w.RegisterScene("BurgerGame", 0, game::BuildBurgerGame);
    w.LoadSceneNow("BurgerGame");
    for (int i = 0; i < 30 * 15; ++i) w.Step(1.0f / 30);  // four customers seated
    for (auto _ : state) w.Step(1.0f / 30);
    state.counters["objects"] = static_cast<double>(w.objects().size());
}
BENCHMARK(BM_BurgerFrameAllSeatsTaken);

// Spawning one customer (copying its template, its set-up) and destroying it again.
void BM_SpawnAndDestroyCustomer(benchmark::State& state) {
    engine::World w;
    w.realClock = false;
    w.RegisterScene("BurgerGame", 0, game::BuildBurgerGame);
    w.LoadSceneNow("BurgerGame");
    auto* gc = w.FindWithTag("GameController")->GetComponent<game::TheGameController>();
    for (auto _ : state) {
        gc->availableSeatForCustomers[0] = true;
        gc->CreateCustomer(0);
        engine::GameObject* c = gc->currentCustomers.back().get();
        gc->currentCustomers.pop_back();
        w.Destroy(c);
        w.Step(1.0f / 30);
    }
}
BENCHMARK(BM_SpawnAndDestroyCustomer);

}  // namespace
