/*
 * Moves one box by tweens and checks where it stands after a known number of frames. Sixty steps
 * make a second, so with linear easing each expected position is a plain fraction of the way.
 * Slide builds the usual one-second tween along x, and completions counts the callbacks of
 * finished tweens.
 */
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/animation/VectorMatchers.h"
#include "tests/support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Tween Slide(float x) { return Tweens::LocalMoveX(box, x, 1).SetEase(Ease::Linear); }

    SceneObject& box = CreateObject("Box");
    int completions = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnce) {
    const Tween tween = Slide(10).SetDelay(0.5f).OnComplete([this] { ++completions; });
    Step(15);
    // Moved during the delay, so the tween has to start from x = 2. Of the 60 frames 30 are delay,
    // which leaves half the way from 2 to 10, at 6.
    box.SetLocalPosition({2, 7, 0});
    Step(45);
    EXPECT_THAT(box.LocalPosition(), IsAbout({6, 7, 0}));
    Step(60);
    EXPECT_EQ(box.LocalPosition(), Vec3(10, 7, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, LoopsRestartOrReturn) {
    const struct {
        int count;
        TweenLoop loop;
        float midway, end;
    } cases[] = {{2, TweenLoop::Restart, 1, 4}, {2, TweenLoop::Yoyo, 3, 0}, {Tween::Forever, TweenLoop::Yoyo, 3, 2}};
    for (const auto& [count, loop, midway, end] : cases) {
        box.SetLocalPosition({});
        Slide(4).SetLoops(count, loop);
        Step(75);
        EXPECT_NEAR(box.LocalPosition().x, midway, 0.001f);
        Step(75);
        EXPECT_NEAR(box.LocalPosition().x, end, 0.001f);
    }
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrWhenKilled) {
    const auto counted = [this](SceneObject& target) {
        return Tweens::Move(target, Vec3(1), 0.5f).OnComplete([this] { ++completions; });
    };
    SceneObject& doomed = CreateObject("Doomed");
    counted(doomed).OnUpdate([&doomed] { Destroy(doomed); });
    counted(box);
    counted(CreateObject("Named")).SetId("bounce");
    counted(CreateObject("Spared"));
    Step();
    Tweens::Kill(box);
    Tweens::KillById("bounce");
    EXPECT_FALSE(Tweens::IsTweening(box));

    StepSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksMayChainTweensAndOneThatThrowsSparesTheRest) {
    // It would throw on every frame if it were kept, yet a single error is expected below.
    Tweens::Value(box, 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("broken"); });
    Slide(1).OnComplete([this] {
        Tweens::Kill(box);
        for (int i = 0; i < 50; ++i) Slide(-3);
    });
    StepSeconds(2.5);
    EXPECT_EQ(box.LocalPosition().x, -3);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenTest, OverlappingPunchesAndShakesComeBackToRest) {
    box.SetLocalPosition({1, 2, 3});
    Tweens::ShakePosition(box, 0.5f, {1, 1, 0});
    Tweens::PunchScale(box, Vec3(0.5f), 0.5f, 7);
    Step(4);
    EXPECT_NE(box.LocalPosition().x, 1);
    EXPECT_EQ(box.LocalPosition().z, 3);
    EXPECT_GT(box.LocalScale().x, 1.3f);

    // Both start while the box is displaced, so they must not take its present place or scale for
    // the one to return to.
    Tweens::PunchPosition(box, Vec3(1), 0.5f);
    Tweens::PunchScale(box, Vec3(0.5f), 0.1f);
    StepSeconds(1);
    EXPECT_EQ(box.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(box.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, TurnsTheShortWayAndFollowsPathsEvenlyOnTheChosenClock) {
    Time::SetScale(0);
    box.SetEulerAngles({0, 350, 0});
    Tweens::Rotate(box, {0, 10, 0}, 1).SetEase(Ease::Linear).SetClock(Clock::Real);
    // The legs are 6 and 2 long, so half of the whole length is x = 4; equal time for each leg
    // would give the corner at 6.
    const BezierPath corner({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {6, 0, 0}, {6, 0, 0}, {6, 1, 0}, {6, 1, 0}, {6, 2, 0}});
    Tweens::MoveAlong(box, corner, 1).SetEase(Ease::Linear).SetClock(Clock::Real);
    Tweens::Scale(box, Vec3(5), 0.1f);
    Step(30);
    EXPECT_THAT(box.Forward(), IsAbout(Axis::Forward));
    EXPECT_THAT(box.Position(), IsAbout({4, 0, 0}, 0.02f));
    EXPECT_EQ(box.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASceneTweenRestartsFromItsFirstValue) {
    auto& animation = box.AddComponent<TweenAnimation>();
    animation.make = [](SceneObject& object) { return Tweens::Scale(object, Vec3(3), 1).SetEase(Ease::Linear); };
    animation.Play();
    StepSeconds(2);
    // The scale is 3 by now. Starting again from 1 gives 2 after half a second, and the pause
    // holds it there.
    animation.Restart();
    Step(30);
    animation.Pause();
    Step(30);
    EXPECT_THAT(box.LocalScale(), IsAbout(Vec3(2)));
}

}  // namespace
