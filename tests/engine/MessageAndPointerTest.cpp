/*
 * Sets the quiet form of a call by name against the one that logs, and checks that a pointer's
 * place outlives the frame of its press.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/Driver.h"
#include "support/EngineKit.h"

namespace {

TEST(Messages, AMessageThatNeedsNoReceiverIsNotLoggedWhenNobodyAnswers) {
    engine::World w;
    enginetest::Journal journal(&w);
    engine::GameObject& o = w.CreateObject("Panel");
    auto& probe = o.AddComponent<enginetest::Probe>(&journal);
    probe.methods["Start"] = [](enginetest::Probe& p, const engine::Arg&) { ++p.value; };

    EXPECT_TRUE(w.SendMessage(o, "Start"));
    EXPECT_EQ(probe.value, 1);
    EXPECT_FALSE(w.SendMessage(o, "Nobody"));
    // Checked before CallMethod runs, so the empty log speaks for SendMessage alone; the single
    // line after it is then CallMethod's.
    EXPECT_TRUE(w.log.lines().empty());
    EXPECT_FALSE(w.CallMethod(o, "Nobody"));
    EXPECT_EQ(w.log.lines().size(), 1u) << "a call that needs its receiver still says so";
}

TEST(PointerPlace, IsKeptFromFrameToFrameWhileThePressIsNot) {
    engine::World w;
    engine::QueueTapAt(w, 320, 200);
    w.Step(enginetest::kFrame);
    // The first step uses up the press; this one shows that the place survives a frame without any
    // tap.
    w.Step(enginetest::kFrame);
    EXPECT_FALSE(w.input.pointerDown);
    EXPECT_FLOAT_EQ(w.input.pointerX, 320);
    EXPECT_FLOAT_EQ(w.input.pointerY, 200);
}

}  // namespace
