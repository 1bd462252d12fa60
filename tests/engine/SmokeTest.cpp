/*
 * Steps a fresh world once and expects exactly one counted frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(World, StepsFrames) {
    engine::World w;
    w.Step(1.0f / 30);
    EXPECT_EQ(w.time.frameCount, 1u);
}
