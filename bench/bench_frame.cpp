/*
 * Times one World::Step of a world with no scene loaded.
 */
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

static void BM_EmptyFrame(benchmark::State& state) {
    engine::World w;
    for (auto _ : state) w.Step(1.0f / 30);
}
BENCHMARK(BM_EmptyFrame);
