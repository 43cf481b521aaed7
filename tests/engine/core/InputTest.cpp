/*
 * Feeds finger and key events in between frames and checks what the game sees on each following
 * frame.
 */
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace {
using InputTest = EngineTest;

TEST_F(InputTest, ADragWithinOneFrameIsSeenPhaseByPhase) {
    Input::MoveFinger({1, 1});
    Input::PressFinger({10, 10});
    Input::MoveFinger({15, 10});
    Input::MoveFinger({30, 10});
    Input::ReleaseFinger();

    using enum TouchPhase;
    // One phase comes per frame although all the events arrived before the first. Both moves are
    // joined into one, from 10 to 30, which makes 20; the move before the press adds nothing.
    for (const auto& [phase, moved] : {std::pair(Began, 0.f), {Moved, 20.f}, {Ended, 0.f}}) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].delta.x, moved);
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, SpaceIsAFingerExceptWhileTyping) {
    for (const bool typing : {false, true}) {
        Input::SetTyping(typing);
        Input::SetKey(Key::Space, true);
        Step(2);
        EXPECT_EQ(Input::PointerHeld(), !typing);
        Input::SetKey(Key::Space, false);
        Step();
        EXPECT_FALSE(Input::PointerHeld());
    }
}
}  // namespace
