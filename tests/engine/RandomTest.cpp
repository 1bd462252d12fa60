// The one seedable random source: inclusive integer ranges and floats in [0, 1].
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

TEST(EngineRandom, TheSameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        EXPECT_EQ(a.Value(), b.Value());
        differs = differs || x != c.Range(0, 1000);
        // The result is dropped on purpose: c makes the same calls as a, so a difference comes
        // from the seed and not from a shifted position in the sequence.
        c.Value();
    }
    EXPECT_TRUE(differs);

    // Seeding again starts the sequence over, on the world's source too.
    World w;
    w.random.Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(w.random.Range(1, 6));
    w.random.Seed(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(w.random.Range(1, 6), first[static_cast<std::size_t>(i)]);
}

TEST(EngineRandom, RangeIsUniformOverBothEndsIncluded) {
    struct Case {
        int lo, hi;
    };
    for (const Case c : {Case{0, 3}, Case{1, 6}, Case{-2, 2}, Case{10, 11}}) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        Random r(1);
        std::map<int, int> seen;
        // Draws grow with the range so that each value is expected 6000 times: -2..2 has 5 values
        // and gets 30000 draws.
        const int draws = 6000 * (c.hi - c.lo + 1);
        for (int i = 0; i < draws; ++i) {
            const int x = r.Range(c.lo, c.hi);
            ASSERT_GE(x, c.lo);
            ASSERT_LE(x, c.hi);
            ++seen[x];
        }
        // The map holds only values that were drawn, so a full size means none was missed,
        // including both ends.
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo + 1));
        for (const auto& [value, count] : seen) {
            SCOPED_TRACE(value);
            // The band is 5400 to 6600, over eight standard deviations wide on each side.
            EXPECT_NEAR(count, 6000, 6000 * 0.1);
        }
    }
}

TEST(EngineRandom, AnEmptyRangeGivesItsLowerBound) {
    struct Case {
        int lo, hi;
    };
    Random r(3);
    // For INT_MAX..INT_MIN the width does not fit an int, so the reversed case has to hold without
    // relying on that subtraction.
    for (const Case c : {Case{5, 5}, Case{5, 4}, Case{0, -10}, Case{INT_MAX, INT_MIN}, Case{-3, -3}}) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(r.Range(c.lo, c.hi), c.lo);
    }
}

TEST(EngineRandom, TheWidestRangeStaysInside) {
    Random r(9);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // This range has 2^32 values, a count that wraps to 0 in 32 bits. Seeing both signs rules
        // out a result stuck at one end.
        const int x = r.Range(INT_MIN, INT_MAX);
        negative = negative || x < 0;
        positive = positive || x > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(EngineRandom, ValueIsInTheUnitInterval) {
    Random r(5);
    double sum = 0;
    // Each starts at the opposite end of the interval, so the draws pull them apart.
    float lo = 1, hi = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.01);
    // About 100 of the 100000 draws should fall this close to each end.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

}  // namespace
