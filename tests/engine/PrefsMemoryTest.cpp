// The preference store in memory: int, float and string by key, each read with its default.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

using namespace engine;

namespace {

// Reads on an empty store must hand back the caller's default for each type and add no entry of
// their own, which is why the count at the end is 3 and not more.
TEST(EnginePrefsMemory, ValuesReadBackByKeyAndTypeWithExplicitDefaults) {
    PreferenceStore s;
    EXPECT_EQ(s.GetInt("Level", 1), 1);
    EXPECT_EQ(s.GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(s.GetString("Name", "chef"), "chef");
    EXPECT_EQ(s.GetString("Name"), "");
    // A read must not mark the store as changed, or merely looking up a setting would cause a
    // save.
    EXPECT_FALSE(s.dirty());

    s.SetInt("Level", 12);
    s.SetFloat("Volume", 0.25f);
    s.SetString("Name", "Ada");
    EXPECT_EQ(s.GetInt("Level", 1), 12);
    EXPECT_EQ(s.GetFloat("Volume", 0.5f), 0.25f);
    EXPECT_EQ(s.GetString("Name", "chef"), "Ada");
    EXPECT_TRUE(s.dirty());

    s.SetInt("Level", 13);  // a new value replaces the old
    EXPECT_EQ(s.GetInt("Level", 1), 13);
    EXPECT_EQ(s.entries().size(), 3u);
}

TEST(EnginePrefsMemory, AReadOfAnotherTypeGivesTheDefault) {
    PreferenceStore s;
    s.SetInt("Coins", 40);
    s.SetFloat("Speed", 1.5f);
    s.SetString("Shop", "Burger");
    struct Case {
        const char* what;
        bool ok;
    };
    // The reads run while this array is being filled, so each ok already holds its result and the
    // loop below only reports it by name.
    const Case cases[] = {
        {"int read as float", s.GetFloat("Coins", -1.0f) == -1.0f},
        {"int read as string", s.GetString("Coins", "none") == "none"},
        {"float read as int", s.GetInt("Speed", -1) == -1},
        {"float read as string", s.GetString("Speed", "none") == "none"},
        {"string read as int", s.GetInt("Shop", -1) == -1},
        {"string read as float", s.GetFloat("Shop", -1.0f) == -1.0f},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.ok) << c.what;
    // The stored values themselves are untouched.
    EXPECT_EQ(s.GetInt("Coins", 0), 40);
    EXPECT_EQ(s.GetFloat("Speed", 0), 1.5f);
    EXPECT_EQ(s.GetString("Shop"), "Burger");
}

TEST(EnginePrefsMemory, AChangedValueMakesTheWorldSaveAtTheEndOfTheFrame) {
    World w;
    int saves = 0;
    w.saver = [&](const PreferenceStore& s) {
        // Step acts on this result: true clears the dirty flag, false leaves it set.
        ++saves;
        EXPECT_EQ(s.GetInt("Stars", 0), 3);
        return true;
    };
    w.Step(1.0f / 30);
    EXPECT_EQ(saves, 0);
    w.prefs.SetInt("Stars", 3);
    // Two writes before one Step still cost one save, because the store keeps a flag and not a
    // queue of changes.
    w.prefs.SetInt("Stars", 3);
    w.Step(1.0f / 30);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(w.prefs.dirty());
    w.prefs.SetInt("Stars", 3);  // the same value: nothing to save
    w.Step(1.0f / 30);
    EXPECT_EQ(saves, 1);
}

TEST(EnginePrefsMemory, AFailedSaveIsTriedAgainNextFrame) {
    World w;
    int attempts = 0;
    bool diskFull = true;
    w.saver = [&](const PreferenceStore&) {
        ++attempts;
        return !diskFull;
    };
    w.prefs.SetInt("Stars", 3);
    w.Step(1.0f / 30);
    // Nothing is set between the two steps, so the second attempt comes purely from the flag that
    // the failed save left standing.
    EXPECT_TRUE(w.prefs.dirty());
    diskFull = false;
    w.Step(1.0f / 30);
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(w.prefs.dirty());
}

}  // namespace
