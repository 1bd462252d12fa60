#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/PrefsFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 150;

// Every key's value is a function of one generation number, so a store that mixes two
// saves shows as keys whose generations differ.
void fill(engine::PreferenceStore& store, int generation) {
    store.SetInt("generation", generation);
    for (int k = 0; k < kKeys; ++k) {
        const std::string n = std::to_string(k);
        switch (k % 3) {
            case 0: store.SetInt("Product_" + n + "_L1_HotDog-Ketchup(Clone)_Coin", generation * 1000 + k); break;
            case 1: store.SetFloat("time " + n, static_cast<float>(generation) + 0.1f * static_cast<float>(k)); break;
            default: store.SetString("tutorial \"" + n + "\"", "gen " + std::to_string(generation) + "\n" + n);
        }
    }
}

// Writes a new generation of every key, save after save, until killed.
[[noreturn]] void writeForever(const fs::path& dir) {
    engine::Log log;
    engine::PrefsFile file(dir, log);
    engine::PreferenceStore store;
    file.Load(store);
    for (int g = store.GetInt("generation", 0) + 1;; ++g) {
        fill(store, g);
        file.Save(store);
    }
}

TEST(PrefsCrash, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewValuesNeverAMix) {
    const fs::path dir = fs::temp_directory_path() / ("restaurant-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::mt19937 rng(20270101);
    int last = 0;
    int kills = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeForever(dir);
        // Mostly short lives, so kills land in the first saves as well as in long runs.
        ::usleep(std::uniform_int_distribution<useconds_t>(0, round % 4 == 0 ? 30000 : 4000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++kills;

        engine::Log log;
        engine::PrefsFile file(dir, log);
        engine::PreferenceStore store;
        file.Load(store);
        for (const std::string& line : log.lines()) {
            // The only note allowed is the fallback of a kill between the two renames.
            EXPECT_NE(line.find("loaded the backup"), std::string::npos) << line;
            EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
        }
        const int g = store.GetInt("generation", 0);
        ASSERT_GE(g, last) << "a save that had reached the disk was lost";
        last = g;
        if (g == 0) {
            EXPECT_TRUE(store.entries().empty());
            continue;
        }
        engine::PreferenceStore expected;
        fill(expected, g);
        ASSERT_EQ(store.entries(), expected.entries()) << "round " << round << ", generation " << g;
    }
    EXPECT_EQ(kills, 200);
    EXPECT_GT(last, 20);  // the writers got far enough for kills to land mid-save
    // Nothing piles up: the file, its backup and at most a temporary left by the last kill.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_LE(files, 3u);
    fs::remove_all(dir);
}

}  // namespace
