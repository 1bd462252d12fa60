/*
 * Measures what stored preferences cost at full size: reading and updating single keys in memory,
 * turning the whole store into text and back, and saving and loading it on disk. Each benchmark
 * starts from the same generated store, built outside the timed loop. The two disk benchmarks work
 * in temporary directories of their own and delete them once timing is over.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsText.h"
#include "game/common/PrefKeyTables.h"
#include "game/common/PrefKeys.h"

namespace {

namespace fs = std::filesystem;

// A store holding every key the game uses, as a long-time player's would.
engine::PreferenceStore fullStore() {
    engine::PreferenceStore s;
    // The counter runs on across int and float keys, so neighbouring values differ: ints cycle
    // through 0 to 6, and a float key that brings the counter to 2 holds 1236.5.
    int i = 0;
    for (const game::pref::KeyInfo& k : game::pref::AllKeys()) {
        switch (k.type) {
            case game::pref::ValueType::Int: s.SetInt(k.name, ++i % 7); break;
            case game::pref::ValueType::Float: s.SetFloat(k.name, 1234.5f + static_cast<float>(++i)); break;
            case game::pref::ValueType::String: s.SetString(k.name, "Done"); break;
        }
    }
    return s;
}

void BM_ReadIntKey(benchmark::State& state) {
    const engine::PreferenceStore s = fullStore();
    // DoNotOptimize keeps the compiler from dropping a read whose result is not used.
    for (auto _ : state) benchmark::DoNotOptimize(game::pref::Read(s, game::pref::kTotalGems));
}
BENCHMARK(BM_ReadIntKey);

// A key built from an object's name, as a product reads its coin value.
void BM_ReadBuiltCoinKey(benchmark::State& state) {
    const engine::PreferenceStore s = fullStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::pref::Read(s, game::pref::CloneCoin("PizPro_18_L2_MeatVegOlivMush(Clone)")));
}
BENCHMARK(BM_ReadBuiltCoinKey);

// Read-modify-write of a balance.
void BM_AddToBalance(benchmark::State& state) {
    // Not const, since each pass stores the balance that the next one reads.
    engine::PreferenceStore s = fullStore();
    for (auto _ : state) {
        const float coins = game::pref::Read(s, game::pref::kTotalCoins);
        game::pref::Write(s, game::pref::kTotalCoins, coins + 1);
    }
}
BENCHMARK(BM_AddToBalance);

void BM_FormatFullStore(benchmark::State& state) {
    const engine::PreferenceStore s = fullStore();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = engine::FormatPrefsText(s.entries()).size();
    // The size is reported beside the time, so a slower run caused by more keys can be recognised.
    state.counters["keys"] = static_cast<double>(s.entries().size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FormatFullStore);

void BM_ParseFullStore(benchmark::State& state) {
    const std::string text = engine::FormatPrefsText(fullStore().entries());
    for (auto _ : state) {
        // Fresh for each pass, so parsing starts from empty values every time.
        engine::PrefValues values;
        std::string fault;
        benchmark::DoNotOptimize(engine::ParsePrefsText(text, values, fault));
    }
}
BENCHMARK(BM_ParseFullStore);

// One save of the full store to disk: temporary file, flush to disk, backup, rename.
void BM_SaveFullStore(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("restaurant-bench-prefs-" + std::to_string(::getpid()));
    engine::Log log;
    engine::PrefsFile file(dir, log);
    const engine::PreferenceStore s = fullStore();
    for (auto _ : state) benchmark::DoNotOptimize(file.Save(s));
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveFullStore)->Unit(benchmark::kMicrosecond);

void BM_LoadFullStore(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("restaurant-bench-prefs-load-" + std::to_string(::getpid()));
    engine::Log log;
    engine::PrefsFile file(dir, log);
    // Written once up front; the loop then reads this same file into an empty store each time.
    file.Save(fullStore());
    for (auto _ : state) {
        engine::PreferenceStore s;
        file.Load(s);
        benchmark::DoNotOptimize(s.entries().size());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_LoadFullStore)->Unit(benchmark::kMicrosecond);

}  // namespace
