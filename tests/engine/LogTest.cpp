#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

// A long window run keeps only the newest lines; by default every line is kept, in order.
TEST(EngineLog, KeepsEveryLineOrOnlyTheNewestWhenBounded) {
    engine::Log all, tail;
    tail.keepLast = 3;
    for (int i = 1; i <= 5; ++i) {
        all.Write("line " + std::to_string(i));
        tail.Keep("line " + std::to_string(i));
    }
    ASSERT_EQ(all.lines().size(), 5u);
    EXPECT_EQ(all.lines().front(), "line 1");
    ASSERT_EQ(tail.lines().size(), 3u);
    EXPECT_EQ(tail.lines().front(), "line 3");
    EXPECT_EQ(tail.lines().back(), "line 5");
    EXPECT_FALSE(tail.Contains("line 2"));
}

// A line kept is never echoed, even while the log echoes: the player was told it already.
TEST(EngineLog, AKeptLineIsNotEchoed) {
    engine::Log log;
    log.echo = true;
    testing::internal::CaptureStderr();
    log.Write("echoed");
    log.Keep("told elsewhere");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "echoed\n");
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
