/*
 * Checks the level table of the three restaurant maps and the operations, named after their level,
 * that copy a table row into the static fields of TheLevelManager. The LevelTable tests read rows,
 * names and lookups without a world. The LevelOperations tests call operations by name on a
 * controller, then read the static fields back as a LevelRow and compare it with the table. Those
 * fields outlive a single test, so a test sets a known level before it compares. The last two
 * tests follow the upgrade hint, whose state is kept in the world's preferences.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/World.h"
#include "game/common/PrefKeys.h"
#include "game/progression/TheLevelManager.h"
#include "game/progression/LevelOperations.h"
#include "game/progression/LevelSelect.h"
#include "game/progression/LevelTable.h"

namespace {

using game::Restaurant;
using game::LevelRow;
using game::TheLevelManager;

// The full-table loops walk this list, so a map left out here goes unchecked without any failure.
constexpr Restaurant kMaps[] = {Restaurant::Burger, Restaurant::Donut, Restaurant::Pizza};

// The record as one comparable row.
LevelRow record() {
    // A row has one target while the manager keeps three, so the sum equals the row's target only
    // when the other two are zero. After level 3 it is 0 + 6 + 0 = 6; 20 coins left from an
    // earlier level would make it 26 and fail the comparison.
    const float target = TheLevelManager::targetCoins + TheLevelManager::targetLikes + TheLevelManager::targetDishes;
    // The values are matched to LevelRow by position, so their order must follow its fields.
    return {TheLevelManager::currentLevel,     TheLevelManager::_mainGoals_ID,   target,
            TheLevelManager::_levelCondition_ID, TheLevelManager::_CountdownTime, TheLevelManager::_targetCustomers,
            TheLevelManager::customerWaitTime, TheLevelManager::_subGoals_ID};
}
// Floats are compared exactly, which works because values are copied and the sum in record() only
// adds zeros. A field added to LevelRow goes untested until it is added here and in record().
bool same(const LevelRow& a, const LevelRow& b) {
    return a.level == b.level && a.mainGoal == b.mainGoal && a.target == b.target && a.condition == b.condition &&
           a.countdown == b.countdown && a.customers == b.customers && a.waitTime == b.waitTime &&
           a.subGoal == b.subGoal;
}

TEST(LevelTable, EveryRowKeepsTheTableRules) {
    EXPECT_EQ(game::LevelRows(Restaurant::Burger).size(), 30u);
    EXPECT_EQ(game::LevelRows(Restaurant::Donut).size(), 60u);
    EXPECT_EQ(game::LevelRows(Restaurant::Pizza).size(), 60u);
    for (const Restaurant map : kMaps) {
        int k = 0;
        for (const LevelRow& row : game::LevelRows(map)) {
            SCOPED_TRACE(game::LevelOperationName({map, row.level}));
            // Counting along proves that rows are in order from 1, with no gap or duplicate.
            EXPECT_EQ(row.level, ++k);
            EXPECT_GE(row.mainGoal, 1);
            EXPECT_LE(row.mainGoal, 3);
            EXPECT_GT(row.target, 0);
            // Checked on its own because the two comparisons below would accept a condition of 3
            // with both countdown and customers at 0.
            EXPECT_TRUE(row.condition == 1 || row.condition == 2);
            // Countdown levels have a countdown and no customer count, and the other way round.
            EXPECT_EQ(row.countdown > 0, row.condition == 1);
            EXPECT_EQ(row.customers > 0, row.condition == 2);
            EXPECT_GT(row.waitTime, 0);
            EXPECT_GE(row.subGoal, 0);
            EXPECT_LE(row.subGoal, 3);
            // Whole numbers throughout, but for one patience.
            EXPECT_EQ(row.target, std::floor(row.target));
            EXPECT_EQ(row.countdown, std::floor(row.countdown));
            if (map == Restaurant::Burger && row.level == 29)
                EXPECT_EQ(row.waitTime, 19.3f);
            else
                EXPECT_EQ(row.waitTime, std::floor(row.waitTime));
        }
    }
}

TEST(LevelTable, SampleRowsHoldTheirValues) {
    const struct {
        Restaurant map;
        // Read {3, 2, 6, 2, 0, 11, 33, 0} as level 3, main goal 2, target 6, condition 2, no
        // countdown, 11 customers, wait time 33, sub goal 0.
        LevelRow row;
    } cases[] = {
        {Restaurant::Burger, {1, 1, 20, 1, 60, 0, 33, 0}},       {Restaurant::Burger, {3, 2, 6, 2, 0, 11, 33, 0}},
        {Restaurant::Burger, {9, 1, 200, 2, 0, 22, 30, 0}},      {Restaurant::Burger, {28, 3, 35, 1, 130, 0, 18, 2}},
        {Restaurant::Burger, {29, 2, 28, 2, 0, 30, 19.3f, 1}},   {Restaurant::Burger, {30, 1, 1500, 1, 212, 0, 18, 2}},
        {Restaurant::Donut, {33, 1, 1111, 2, 0, 45, 30, 1}},     {Restaurant::Donut, {50, 3, 48, 1, 185, 0, 25, 0}},
        {Restaurant::Donut, {60, 1, 2000, 1, 375, 0, 15, 2}},    {Restaurant::Pizza, {6, 2, 6, 2, 0, 13, 37, 0}},
        {Restaurant::Pizza, {39, 2, 30, 2, 0, 34, 43, 1}},       {Restaurant::Pizza, {55, 1, 2480, 1, 350, 0, 36, 1}},
        {Restaurant::Pizza, {60, 1, 3000, 1, 375, 0, 20, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::LevelOperationName({c.map, c.row.level}));
        const LevelRow* row = game::FindLevelRow(c.map, c.row.level);
        // Must stop the test here, since the next line dereferences the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(same(*row, c.row));
    }
}

TEST(LevelTable, OnlyTheLevelsOfAMapHaveOperations) {
    EXPECT_EQ(game::LevelOperationName({Restaurant::Burger, 7}), "Level007");
    EXPECT_EQ(game::LevelOperationName({Restaurant::Donut, 60}), "DLevel060");
    EXPECT_EQ(game::LevelOperationName({Restaurant::Pizza, 1}), "PLevel001");
    for (const Restaurant map : kMaps)
        for (const LevelRow& row : game::LevelRows(map)) {
            // Round trip: the name built from a map and level must parse back to the same pair.
            const auto pick = game::ParseLevelOperation(game::LevelOperationName({map, row.level}));
            ASSERT_TRUE(pick);
            EXPECT_EQ(pick->map, map);
            EXPECT_EQ(pick->level, row.level);
        }
    // Refused for different reasons: numbers outside the map's range, two or four digits instead
    // of three, a sign or space, wrong case, an unknown prefix, and names that are no level at
    // all. PLevel60 fails on its width although Pizza has a level 60.
    for (const char* name : {"Level000", "Level031", "DLevel061", "PLevel061", "PLevel999", "PLevel60", "PLevel0600",
                             "Level-01", "Level 01", "level001", "XLevel001", "", "OpenLevelMenu"})
        EXPECT_FALSE(game::ParseLevelOperation(name)) << name;
    // INT_MIN also covers a lookup that would subtract 1 before checking the range, which
    // overflows.
    for (const int level : {0, -1, 31, 1000000, INT_MIN})
        EXPECT_EQ(game::FindLevelRow(Restaurant::Burger, level), nullptr) << level;
}

// A world with a map controller whose buttons call it by name.
class LevelOperations : public ::testing::Test {
protected:
    LevelOperations() {
        world.realClock = false;
        map = &world.CreateObject("LevelController");
        manager = &map->AddComponent<TheLevelManager>();
        panel = &world.CreateObject("TutPanel");
        // Starts hidden, so an active panel later means that the hint showed it.
        panel->SetActive(false);
        manager->tutPanel = panel->ref();
    }
    bool press(const std::string& operation) { return world.CallMethod(*map, operation); }
    // Whether the upgrade hint panel shows within the next second.
    bool hintShows() {
        // 30 steps of 1/30 s make one second, well past the hint's 0.35 s delay. The panel is
        // hidden again afterwards so that the next check starts clean.
        for (int i = 0; i < 30; ++i) world.Step(1.0f / 30.0f);
        const bool shown = panel->activeSelf();
        panel->SetActive(false);
        return shown;
    }

    engine::World world;
    engine::GameObject* map = nullptr;
    TheLevelManager* manager = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(LevelOperations, ChoosingALevelRewritesEveryField) {
    // Another level goes first so that values it leaves behind would show up in level 3's record.
    ASSERT_TRUE(press("Level002"));
    ASSERT_TRUE(press("Level003"));
    EXPECT_TRUE(same(record(), {3, 2, 6, 2, 0, 11, 33, 0}));
    EXPECT_EQ(TheLevelManager::targetCoins, 0);
    EXPECT_EQ(TheLevelManager::targetLikes, 6);
    EXPECT_EQ(TheLevelManager::_CountdownTime, 0);
    for (const Restaurant map : kMaps)
        for (const LevelRow& row : game::LevelRows(map)) {
            ASSERT_TRUE(press(game::LevelOperationName({map, row.level})));
            ASSERT_TRUE(same(record(), row)) << game::LevelOperationName({map, row.level});
            ASSERT_TRUE(press(game::LevelOperationName({map, row.level})));  // twice: nothing accumulates
            ASSERT_TRUE(same(record(), row));
        }
}

TEST_F(LevelOperations, AnOperationOutsideTheTableIsRefusedAndWritesNothing) {
    ASSERT_TRUE(press("DLevel060"));
    // Emptied so that the count below covers just the two refused presses, one line for each.
    world.log.Clear();
    EXPECT_FALSE(press("DLevel061"));
    EXPECT_FALSE(press("Level031"));
    EXPECT_EQ(world.log.lines().size(), 2u);
    EXPECT_TRUE(same(record(), *game::FindLevelRow(Restaurant::Donut, 60)));
    EXPECT_FALSE(game::ChooseLevel(world, "PizzaGame", 61));
    EXPECT_FALSE(game::ChooseLevel(world, "BurgerGame", 0));
    EXPECT_FALSE(game::ChooseLevel(world, "MainMenu", 1));
    EXPECT_TRUE(same(record(), *game::FindLevelRow(Restaurant::Donut, 60)));
    EXPECT_TRUE(world.log.Contains("level 61 is not a level of PizzaGame (1..60)"));
}

TEST_F(LevelOperations, ChooseLevelGoesThroughTheLevelOperation) {
    // Level 4 arms the hint, so the change from 0 to 1 shows that the operation itself ran, not
    // just a copy of the row.
    world.prefs.SetInt("UpgradeTut", 0);
    ASSERT_TRUE(game::ChooseLevel(world, "BurgerGame", 4));
    EXPECT_TRUE(same(record(), *game::FindLevelRow(Restaurant::Burger, 4)));
    EXPECT_EQ(world.prefs.GetInt("UpgradeTut", 0), 1);  // the hint step ran too
    ASSERT_TRUE(game::ChooseLevel(world, "PizzaGame", 60));
    EXPECT_TRUE(same(record(), *game::FindLevelRow(Restaurant::Pizza, 60)));
}

TEST_F(LevelOperations, TheUpgradeHintArmsOnceAndShowsWithCoinsAndALowFryer) {
    using namespace game::pref;
    // A reference, so assigning to it below replaces the world's store itself.
    engine::PreferenceStore& prefs = world.prefs;
    // First opening of level 3: no hint, armed.
    Write(prefs, kTotalCoins, 300);
    ASSERT_TRUE(press("Level003"));
    EXPECT_FALSE(hintShows());
    EXPECT_EQ(Read(prefs, kUpgradeTut), 1);

    // With the hint armed, it takes burger level 3 to 6, at least 300 coins and a fryer level
    // below 2, where an absent key counts as low. So 300 coins with fryer 1 shows it, while 299.5
    // coins or fryer 2 does not.
    const struct {
        const char* level;
        float coins;
        int fryer;  // -1: key absent
        bool shows;
    } cases[] = {
        {"Level003", 300, -1, true}, {"Level003", 300, 0, true},   {"Level004", 300, 1, true},
        {"Level005", 5000, 1, true}, {"Level006", 300, 1, true},   {"Level003", 299.5f, 1, false},
        {"Level003", 300, 2, false}, {"Level002", 5000, 0, false}, {"Level007", 5000, 0, false},
        {"DLevel003", 5000, 0, false}, {"PLevel004", 5000, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " coins " + std::to_string(c.coins) + " fryer " + std::to_string(c.fryer));
        engine::PreferenceStore fresh;
        Write(fresh, kUpgradeTut, 1);
        Write(fresh, kTotalCoins, c.coins);
        if (c.fryer >= 0) Write(fresh, ItemLevel(k01_BurgerFryer), c.fryer);
        // Replacing the whole store keeps one case's writes, including those made by the hint, out
        // of the next.
        prefs = fresh;
        ASSERT_TRUE(press(c.level));
        // Not at once: 0.35 s later.
        EXPECT_FALSE(panel->activeSelf());
        // 0.3 s is still short of the delay; hintShows() then runs past it.
        world.Step(0.3f);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(hintShows(), c.shows);
    }

    // Once the upgrade tutorial is done the hint never shows again.
    Write(prefs, kUpgradeTut, 2);
    ASSERT_TRUE(press("Level003"));
    EXPECT_FALSE(hintShows());
    EXPECT_EQ(Read(prefs, kUpgradeTut), 2);
}

TEST_F(LevelOperations, OnlyLevelsThreeFourAndSixArmTheHint) {
    using namespace game::pref;
    const struct {
        const char* level;
        bool arms;
    } cases[] = {{"Level005", false}, {"Level003", true}, {"Level004", true}, {"Level006", true},
                 {"Level002", false}, {"Level007", false}, {"DLevel003", false}, {"DLevel006", false},
                 {"PLevel003", false}, {"PLevel004", false}};
    for (const auto& c : cases) {
        // Starts without the key, so the fallback of -1 below tells "never written" from a stored
        // 0.
        world.prefs = engine::PreferenceStore();
        ASSERT_TRUE(press(c.level));
        EXPECT_EQ(world.prefs.GetInt("UpgradeTut", -1), c.arms ? 1 : -1) << c.level;
    }
    // Level 5 then level 6, as a player may open them.
    world.prefs = engine::PreferenceStore();
    // Level 5 can show an armed hint but does not arm it, and opening it first must not keep level
    // 6 from doing so.
    ASSERT_TRUE(press("Level005"));
    ASSERT_TRUE(press("Level006"));
    EXPECT_EQ(world.prefs.GetInt("UpgradeTut", 0), 1);
}

}  // namespace
