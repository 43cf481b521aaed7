/*
 * Covers easing, single tweens, groups of tweens that show and hide an object, clip animations and
 * movement along a spline. Most tests start a run towards the end or begin state, step frames, and
 * then compare the pose or the order of the reports with exact expectations. Probe makes the base
 * tween observable by recording the factors it is given. Two things recur throughout: a run
 * completes only in the frame after its full time is reached, and an interrupted run must not
 * report later.
 */
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "tests/support/EngineTest.h"
#include "ui/tweens/AnimPlayer.h"
#include "ui/tweens/AnimationExtensions.h"
#include "ui/tweens/BezierSpline.h"
#include "ui/tweens/MBTweenAnimationClip.h"
#include "ui/tweens/PathTweens.h"
#include "ui/tweens/ShowHide.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Probe : public MBTweenBase {
public:
    std::vector<std::string> log;
    // Outside the range from 0 to 1, so a probe that has not been driven yet cannot pass for one
    // at its begin state.
    float factor = -1;

protected:
    void UpdateTweenWithFactor(float value) override {
        factor = value;
        log.push_back(fmt::format("{}", value));
    }
};

class TweenTest : public EngineTest {
protected:
    /// Frames of 1/16 s add up exactly.
    void Sixteenths(int count) {
        for (int i = 0; i < count; ++i) world->Frame(1.0 / 16);
    }

    // Resets the probe and clears the log before the callbacks are attached, so a test sees only
    // what its own run causes. Factors and callbacks share one log, which makes their relative
    // order testable.
    static Probe& IdleProbe() {
        auto& probe = CreateObject("Probe").AddComponent<Probe>();
        probe.SetBeginStateImmediately();
        probe.log.clear();
        probe.OnCompleteAction = [&probe] { probe.log.emplace_back("complete"); };
        probe.OnEndStateSet.AddListener([&probe] { probe.log.emplace_back("end"); });
        probe.OnBeginStateSet.AddListener([&probe] { probe.log.emplace_back("begin"); });
        return probe;
    }

    // A clip of half a second; the keys at 0 and 1 are fractions of that length, and the empty
    // path means the object that plays it.
    static std::shared_ptr<AnimationClip> MoveX(std::string name, float from, float to) {
        return Clip(std::move(name), 0.5f).Position("", {{0, {from, 0, 0}}, {1, {to, 0, 0}}});
    }
};

TEST(EasingTest, MatchesItsFormulas) {
    using enum Ryx::EasingType;
    // For example, Sine at 1/3 gives 1 - cos(30°) = 0.13397 in and sin(30°) = 0.5 out. Step jumps
    // at exactly 0.5 in all three directions.
    const struct {
        Ryx::EasingType type;
        double step;
        float in, out, inOut;
    } cases[] = {{Step, 0.49, 0, 0, 0},
                 {Step, 0.5, 1, 1, 1},
                 {Sine, 1 / 3.0, 0.13397f, 0.5f, 0.25f},
                 {Quadratic, 0.25, 0.0625f, 0.4375f, 0.125f},
                 {Cubic, 0.75, 0.421875f, 0.984375f, 0.9375f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Ryx::Easing::EaseIn(c.step, c.type), c.in, 1e-4);
        EXPECT_NEAR(Ryx::Easing::EaseOut(c.step, c.type), c.out, 1e-4);
        EXPECT_NEAR(Ryx::Easing::EaseInOut(c.step, c.type), c.inOut, 1e-4);
    }
    // A negative second argument leans towards easing out: halfway between the linear 0.5 and the
    // eased 0.75 is 0.625. A type outside the enum throws.
    EXPECT_FLOAT_EQ(Ryx::Easing::Ease(0.5, -0.5f, Quadratic), 0.625f);
    EXPECT_THROW(Ryx::Easing::EaseIn(0, static_cast<Ryx::EasingType>(7)), std::invalid_argument);
}

TEST_F(TweenTest, WaitsItsDelayEndsOnlyPastItsDurationAndReportsBeforeTheLastFactor) {
    Probe& probe = IdleProbe();
    // Two frames of delay, then 0.5 and 1. Frame four reaches the duration exactly and does not
    // end the run; frame five does. The callbacks come before the last factor is applied, so a
    // listener still sees the pose of the frame before, and the three frames left add nothing.
    probe.SetEndState(0.125f, 0.125f);
    Sixteenths(3);
    EXPECT_FALSE(probe.IsInEndState());
    Sixteenths(5);
    EXPECT_THAT(probe.log, ElementsAre("0.5", "1", "complete", "end", "1"));
    EXPECT_TRUE(probe.IsInEndState());
}

TEST_F(TweenTest, LoopsNeverReportAState) {
    Probe& loop = IdleProbe();
    Probe& pingPong = IdleProbe();
    loop.looping = LoopType::Loop;
    pingPong.looping = LoopType::PingPong;
    // The duration is one frame, so every second frame passes the end. Loop then drops to 0,
    // PingPong stays where it is and runs back; both report completion but no end or begin state.
    for (Probe* probe : {&loop, &pingPong}) probe->SetEndState(0, 0.0625f);
    Sixteenths(4);
    EXPECT_THAT(loop.log, ElementsAre("1", "complete", "0", "1", "complete", "0"));
    EXPECT_THAT(pingPong.log, ElementsAre("1", "complete", "1", "0", "complete", "0"));
}

TEST_F(TweenTest, ACopyFollowsItsOwnCurveForEachDirection) {
    auto& original = CreateTemplate("Probe").AddComponent<Probe>();
    original.duration = 1;
    original.easingMethod = EasingMethod::DoubleCurve;
    // Asked of the template, not of the copy: the copy takes over the pending run and plays it in
    // the step below.
    original.SetEndState();
    Probe& copy = Instantiate(original);
    // Constants outside the normal range tell which curve was read, and they are set on the copy
    // only.
    copy.endStateCurve = Curve::Constant(2);
    copy.beginStateCurve = Curve::Constant(3);
    Step();
    EXPECT_EQ(copy.factor, 2);
    copy.SetBeginState();
    Step();
    EXPECT_EQ(copy.factor, 3);
}

TEST_F(TweenTest, AHideMirrorsTheShowAndOnlyThenSwitchesTheRootOff) {
    Time::SetScale(0);
    SceneObject& owner = CreateObject("Owner");
    SceneObject& root = owner.AddChild("Root");
    ShowHide builder(owner, root);
    const Probe& first = builder.Add<Probe>(0.3f);
    // Lasts 0.2 seconds after a delay of 0.4, so the whole show takes 0.6.
    const Probe& second = builder.Add<Probe>(0.2f, 0.4f);
    const Probe& forwardOnly = builder.Add<Probe>(0.1f);
    MBTweenAnimation& animation = builder.Animation();
    animation.tweens[2].isForwardOnlyTween = true;

    animation.SetEndState();
    // The first tween is done and the second is still in its delay, yet already held at 0 rather
    // than at the probe's initial -1. The game clock stands still, so the group runs on real time.
    StepSeconds(0.35);
    EXPECT_EQ(first.factor, 1);
    EXPECT_EQ(second.factor, 0);
    ASSERT_TRUE(StepUntil([&] { return animation.IsInEndState(); }));

    animation.SetBeginState();
    // A forward-only tween does not play backwards; it is at 0 as soon as the hide is asked for.
    EXPECT_EQ(forwardOnly.factor, 0);
    // Mirrored within 0.6 seconds, the second tween runs from 0 to 0.2 and the first from 0.3 to
    // 0.6. At 0.25 the second is therefore back at 0 and the first has not moved, and the root
    // must stay on until both are done.
    StepSeconds(0.25);
    EXPECT_EQ(first.factor, 1);
    EXPECT_EQ(second.factor, 0);
    EXPECT_TRUE(root.ActiveSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(TweenTest, AShowBegunAtTheEndOfAHideStaysOnAndAMissingTweenIsReported) {
    SceneObject& owner = CreateObject("Owner");
    SceneObject& root = owner.AddChild("Root");
    MBTweenAnimation& animation = ShowHide(owner, root).Pop(root).Animation();
    // The listener starts a show from within the report of the hide. Switching the root off after
    // that report would hide an object that is being shown again.
    animation.OnBeginStateSet.AddListener([&] { animation.SetEndState(); });
    animation.SetBeginState();
    StepSeconds(1);
    EXPECT_TRUE(root.ActiveSelf());

    // An empty entry gives one error, and the jump still carries on to switch the root off.
    animation.tweens.emplace_back();
    animation.SetBeginStateImmediately();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MBTweenAnimation tween not set up")));
    EXPECT_FALSE(root.ActiveSelf());
}

/// Whoever waits for the end of a run hears it, also when a jump cuts the run short; a jump at rest tells nothing.
TEST_F(TweenTest, AJumpThatCutsARunShortEndsItInTheStateJumpedTo) {
    SceneObject& owner = CreateObject("Owner");
    SceneObject& root = owner.AddChild("Root");
    MBTweenAnimation& tweens = ShowHide(owner, root).Pop(root).Animation();
    SceneObject& door = CreateObject("Door");
    auto& clips = door.AddComponent<MBTweenAnimationClip>();
    clips.anim = door.AddComponent<ClipPlayer>();
    clips.setEndStateClip = MoveX("Open", 0, 5);
    clips.setBeginStateClip = MoveX("Close", 5, 0);
    // Both kinds of animation go through their shared base and must behave alike. The casts give
    // the list one element type.
    for (MBTweenAnimationAbstract* animation :
         {static_cast<MBTweenAnimationAbstract*>(&tweens), static_cast<MBTweenAnimationAbstract*>(&clips)}) {
        std::vector<std::string> reached;
        const Subscription ends = animation->OnEndStateSetEvent().Subscribe([&] { reached.emplace_back("end"); });
        const Subscription begins = animation->OnBeginStateSetEvent().Subscribe([&] { reached.emplace_back("begin"); });
        // Both jumps are made at rest, so the subscribers hear nothing.
        animation->SetEndStateImmediately();
        animation->SetBeginStateImmediately();
        EXPECT_THAT(reached, testing::IsEmpty());

        animation->SetEndState();
        Step(3);
        animation->SetEndStateImmediately();
        EXPECT_FALSE(animation->IsAnimationRunning());
        animation->SetBeginState();
        Step(3);
        animation->SetEndStateImmediately();  // Back where the hide left from.
        animation->SetBeginState(0.5f);       // Still in its delay.
        animation->SetBeginStateImmediately();
        // Long enough for the cancelled delay and run to have finished; a report from either would
        // add a fourth entry.
        StepSeconds(1);
        EXPECT_THAT(reached, ElementsAre("end", "end", "begin"));
        EXPECT_TRUE(animation->IsInBeginState());
    }
}

TEST_F(TweenTest, TweensStartedFromCodeLeaveFromThePresentPose) {
    SceneObject& object = CreateObject("Object", {1, 0, 0}).SetLocalEulerAngles({0, 40, 0}).SetLocalScale(2);
    MBTweenPosition::MoveTo(object, {3, 0, 0}, 0.5f);
    MBTweenScale::ScaleTo(object, Vec3(4), 0.5f);
    MBTweenRotation::RotateTo(object, {0, 80, 0}, 0.5f);
    // Half of the 0.5 seconds gives the midpoints between the present pose and the target: 1 to 3
    // is 2, scale 2 to 4 is 3, and 40 to 80 degrees is 60.
    Sixteenths(4);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 3);
    EXPECT_NEAR(object.LocalEulerAngles().y, 60, 0.01);
}

TEST_F(TweenTest, TheSplineMoverWalksBackwardsCurveByCurveAndRestoresItsEasing) {
    auto& spline = CreateObject("Spline").AddComponent<BezierSpline>();
    spline.AddCurve(4, Axis::Right, -1);
    auto& mover = CreateObject("Mover").AddComponent<MBTweenBezierSplineMover>();
    mover.spline = spline;
    mover.applyDirection = true;
    mover.followDamping = 1;
    mover.easingMethod = EasingMethod::EaseIn;
    bool finished = false;
    // From joint 2 back to joint 0 are 8 units at a speed of 8, so the walk takes one second and
    // stands at x = 6 after a quarter of it. EaseIn on each curve would miss that point, so the
    // walk uses even motion and puts the easing back afterwards.
    mover.MoveBetweenSplines(2, 0, 8, [&] { finished = true; });
    StepSeconds(0.25);
    EXPECT_NEAR(mover.Object().Position().x, 6, 0.2);
    // Facing follows the direction of the spline, not of the walk: x falls while forward stays at
    // +1.
    EXPECT_NEAR(mover.Object().Forward().x, 1, 1e-4);
    StepSeconds(0.85);
    EXPECT_TRUE(finished);
    EXPECT_EQ(mover.Object().Position().x, 0);
    EXPECT_EQ(mover.easingMethod, EasingMethod::EaseIn);
}

TEST_F(TweenTest, AClipAnimationReportsOnlyTheStateThatWasAskedForLast) {
    SceneObject& object = CreateObject("Door");
    auto& door = object.AddComponent<MBTweenAnimationClip>();
    door.anim = object.AddComponent<ClipPlayer>();
    door.setEndStateClip = MoveX("Open", 0, 5);
    door.setBeginStateClip = MoveX("Close", 5, 0);
    std::vector<std::string> reached;
    door.OnEndStateSet.AddListener([&] { reached.emplace_back("end"); });
    door.OnBeginStateSet.AddListener([&] { reached.emplace_back("begin"); });

    door.SetEndStateImmediately();
    EXPECT_EQ(object.Position().x, 5);
    // The opening is cut off after five frames, so its end must not be reported. The jump before
    // it was made at rest and is silent as well.
    door.SetEndState();
    Step(5);
    door.SetBeginState();
    StepSeconds(1);
    EXPECT_THAT(reached, ElementsAre("begin"));
    EXPECT_EQ(object.Position().x, 0);
}

TEST_F(TweenTest, ClipsPlayBothWaysWhileGameTimeStandsStill) {
    Time::SetScale(0);
    SceneObject& object = CreateObject("Object");
    auto& player = object.AddComponent<ClipPlayer>().AddClip(MoveX("Go", 0, 8));
    int completions = 0;
    player.StartRoutine(AnimationExtensions::Play(player, "Go", false, [&] { ++completions; }));
    // Eight frames are exactly the clip's half second: the pose is final, but completion is
    // reported one frame later.
    Sixteenths(8);
    EXPECT_FLOAT_EQ(object.Position().x, 8);
    EXPECT_EQ(completions, 0);
    Sixteenths(1);
    EXPECT_EQ(completions, 1);
    player.StartRoutine(AnimationExtensions::ReverseNonTimeScale(player, player.DefaultClip()));
    // An eighth of a second is a quarter of the clip, so the object is back from 8 to 6.
    Sixteenths(2);
    EXPECT_FLOAT_EQ(object.Position().x, 6);
}

TEST_F(TweenTest, AnimPlayerSkipsNoClipHoweverOftenItWasEnabled) {
    SceneObject& object = CreateObject("Object");
    const auto& player = object.AddComponent<ClipPlayer>();
    object.AddComponent<AnimPlayer>().animClips = {MoveX("A", 0, 1), MoveX("B", 1, 2), MoveX("C", 2, 3)};
    // Enabling again must not leave several runs stepping through the same list, which would pass
    // over clips. With one run, B plays from 0.5 to 1 second and C ends at 1.5.
    for (int i = 0; i < 3; ++i) {
        object.SetActive(false);
        object.SetActive(true);
    }
    StepSeconds(0.75);
    EXPECT_TRUE(player.IsPlaying("B"));
    StepSeconds(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(object.Position().x, 3);
}

}  // namespace
