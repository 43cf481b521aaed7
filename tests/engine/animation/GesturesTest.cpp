/*
 * Simulates fingers through Input and checks the gesture events that follow. Presses, moves and
 * releases are separated by a Step, so that each is seen in a frame of its own.
 */
#include "engine/input/Gestures.h"

#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace {

using GesturesTest = EngineTest;

TEST_F(GesturesTest, EachFingerStartsIsHeldAndEnds) {
    std::vector<std::string> seen;
    // Declared after seen, so it is destroyed first; the subscriptions it holds write into that
    // vector.
    const Lifetime lifetime;
    const auto record = [&](const Observable<Gesture>& event, const char* name) {
        event
            .Subscribe([&seen, name](const Gesture& gesture) {
                seen.push_back(
                    fmt::format("{} {} at {} by {}", name, gesture.finger, gesture.position.x, gesture.delta.x));
            })
            .AddTo(lifetime);
    };
    record(Gestures::TouchStart(), "start");
    record(Gestures::TouchHeld(), "held");
    record(Gestures::TouchEnd(), "end");
    record(Gestures::Swipe(), "swipe");

    Input::PressFinger({100, 100});
    Step();
    Input::MoveFinger({105, 100});
    Input::PressFinger({300, 100}, 1);
    Step();
    Input::ReleaseFinger();
    Step();
    // The delta covers one frame, so the end of finger 0 reports 0 although it moved 5 earlier.
    // That movement is too short to add a swipe.
    EXPECT_THAT(seen, testing::ElementsAre("start 0 at 100 by 0", "held 0 at 105 by 5", "start 1 at 300 by 0",
                                           "end 0 at 105 by 0", "held 1 at 300 by 0"));
}

TEST_F(GesturesTest, ASwipeHasOneOfEightDirections) {
    using enum SwipeDirection;
    SwipeDirection last = None;
    const Subscription swipes = Gestures::Swipe().Subscribe([&](const Gesture& gesture) { last = gesture.swipe; });

    // Diagonals need a clear slant: (90, -20) is about 13 degrees off the axis and stays Right,
    // while (60, 70) is UpRight. The two Left cases lie on either side of 180 degrees, where an
    // angle changes sign.
    const std::pair<Vec2, SwipeDirection> cases[] = {
        {{5, 5}, None},    {{90, -20}, Right}, {{60, 70}, UpRight},    {{0, 50}, Up},     {{-60, 60}, UpLeft},
        {{-90, 10}, Left}, {{-90, -10}, Left}, {{-60, -60}, DownLeft}, {{10, -80}, Down}, {{60, -60}, DownRight}};
    for (const auto& [travel, direction] : cases) {
        const Vec2 start(270, 480);
        Input::PressFinger(start);
        Step();
        Input::MoveFinger(start + travel);
        Step();
        Input::ReleaseFinger();
        Step();
        EXPECT_EQ(last, direction) << travel.x << ", " << travel.y;
    }
}

}  // namespace
