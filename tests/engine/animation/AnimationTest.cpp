/*
 * Plays clips on a small figure and checks the poses, colours and events that result. ClipPlayer
 * plays its clips directly, while Animator chooses them through a graph of states driven by flags,
 * numbers and triggers. Tests move time with Advance, where exact seconds matter, or by stepping
 * the whole world. The head rests at height 1 and clip offsets are added to that, so a rise of 4
 * ends at height 5.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/engine/animation/VectorMatchers.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Stores event arguments in order of arrival. It sits on the figure, so a copy of the figure has
// an Ear of its own.
struct Ear : Component {
    std::vector<std::string> heard;

    void Hear(const std::string& argument) { heard.push_back(argument); }
};

class AnimationTest : public EngineTest {
protected:
    // Connects events named Mark to the ear as a component and a method, not as a lambda. This
    // lets a copied figure send its events to its own Ear.
    template <class Driver>
    Driver& Add() {
        Driver& driver = figure.AddComponent<Driver>();
        driver.OnClipEvent("Mark").AddListener(ear, &Ear::Hear);
        return driver;
    }

    static Clip Rise() { return Clip("Rise", 1).Move("Body/Head", {{0, Vec3(0)}, {1, {0, 4, 0}}}); }
    // Holds one sideways offset for the whole clip, so the x of the head shows which clip is
    // applied and how strongly.
    static Clip Lean(std::string name, float x, float seconds = 1) {
        return Clip(std::move(name), seconds).Move("Body/Head", Vec3(x, 0, 0));
    }

    // The order of these members matters: head and ear are created from figure, and members are
    // initialized as declared.
    SceneObject& figure = CreateObject("Figure");
    SceneObject& head = figure.AddChild("Body").AddChild("Head", {0, 1, 0});
    Ear& ear = figure.AddComponent<Ear>();
};

TEST_F(AnimationTest, TracksAddUpOverTheRestPoseAndTheLastPoseStays) {
    head.SetLocalScale(2).SetLocalEulerAngles({0, 90, 0});
    ClipPlayer& player = Animate(figure, Rise()
                                             .Hop("Body/Head", {1, 0, 0})
                                             .Stretch("Body/Head", Vec3(1, 3, 1))
                                             .Spin("Body/Head", {0, 360, 0})
                                             .Show("Body", {{0, true}, {0.75f, false}}));
    player.Advance(0.5f);
    // At half time the rise adds 2 to the rest height of 1, and the hop is at its peak of 1 in x.
    // The stretch multiplies the rest scale, 2 * 3 = 6 in y. The spin adds 180 degrees to the
    // resting 90, which turns forward to negative x.
    EXPECT_THAT(head.LocalPosition(), IsAbout({1, 3, 0}));
    EXPECT_THAT(head.LocalScale(), IsAbout({2, 6, 2}));
    EXPECT_THAT(head.Forward(), IsAbout({-1, 0, 0}));
    EXPECT_TRUE(head.ActiveInHierarchy());

    StepSeconds(1);
    EXPECT_FALSE(player.IsPlaying());
    // The hop is back at zero when the clip ends, so only the rise remains in the last pose.
    EXPECT_THAT(head.LocalPosition(), IsAbout({0, 5, 0}));
    EXPECT_FALSE(head.ActiveInHierarchy());
}

TEST_F(AnimationTest, ColourTracksReachWhateverDrawsThePartAndLeaveSharedLooksAlone) {
    Model cube;
    cube.Box(Vec3(1), Color::White);
    const auto paint = std::make_shared<Material>();
    MeshRenderer& body = ShowMesh(*figure.Find("Body"), cube.Build(), paint);
    MeshRenderer& bystander = ShowMesh(CreateObject("Bystander"), cube.Build(), paint);
    SpriteRenderer& face = head.AddComponent<SpriteRenderer>();
    ClipPlayer& player = Animate(
        figure,
        Clip("Blush", 1).Tint("Body", {{0, Color(1, 0, 0)}, {1, Color(0, 0, 1)}}).Fade("Body/Head", {{0, 1}, {1, 0}}));
    player.Advance(0.5f);
    // Halfway from red to blue is (0.5, 0, 0.5). The tint must go to a material that belongs to
    // the body alone, since the bystander still uses the shared one.
    const Color tint = body.sharedMaterial->color;
    EXPECT_THAT(Vec3(tint.r, tint.g, tint.b), IsAbout({0.5f, 0, 0.5f}));
    EXPECT_FLOAT_EQ(face.color.a, 0.5f);
    EXPECT_EQ(bystander.sharedMaterial, paint);
    EXPECT_EQ(paint->color, Color::White);
}

TEST_F(AnimationTest, ACopyMadeInMotionDrivesItsOwnPartsAndListeners) {
    ClipPlayer& player = Add<ClipPlayer>().AddClip(Rise().Event(1, "Mark", "top"));
    player.Play();
    player.Advance(0.5f);
    // The copy takes over the running clip at half time and goes on by itself. The original stops
    // at height 1 + 2 = 3, before the event at one second, so its ear hears nothing.
    SceneObject& copy = Instantiate(figure);
    player.Stop();

    StepSeconds(1);
    EXPECT_THAT(copy.Find("Body/Head")->LocalPosition(), IsAbout({0, 5, 0}));
    EXPECT_THAT(head.LocalPosition(), IsAbout({0, 3, 0}));
    EXPECT_THAT(copy.GetComponent<Ear>()->heard, ElementsAre("top"));
    EXPECT_TRUE(ear.heard.empty());
}

TEST_F(AnimationTest, EventsComeOncePerLapInOrderInBothDirections) {
    ClipPlayer& player = Add<ClipPlayer>().AddClip(Rise().Loop().Event(0.5f, "Mark", "half").Event(0, "Mark", "start"));
    player.Play();
    // Time runs 0, 0.5, 0.5, 1.75. The zero step at 0.5 must not repeat "half"; the last step
    // crosses 1.0 for "start" and 1.5 for "half".
    for (const float seconds : {0.0f, 0.5f, 0.0f, 1.25f}) player.Advance(seconds);
    EXPECT_THAT(std::exchange(ear.heard, {}), ElementsAre("start", "half", "start", "half"));

    player.State("Rise").speed = -1;
    // Goes back from 0.75 of a lap by one whole lap, crossing 0.5 and then 0.
    player.Advance(1);
    EXPECT_THAT(ear.heard, ElementsAre("half", "start"));
}

TEST_F(AnimationTest, AnEventAtTheEndMayRestartTheClipAndAHeldClipCanBeSampled) {
    ClipPlayer& player = Add<ClipPlayer>().AddClip(Rise().Event(1, "Again"));
    // Play is called from within Advance, at the moment the clip ends. The rest of that call must
    // not stop the clip that was just restarted.
    player.OnClipEvent("Again").AddListener([self = Ref(player)](const std::string&) { self->Play(); });
    player.Play();
    player.Advance(1);
    EXPECT_TRUE(player.IsPlaying("Rise"));

    // At speed 0 the clip is held, so the time set by hand stays. A quarter of the rise gives 1 +
    // 4 * 0.25 = 2, and Sample writes that pose without any time passing.
    player.State("Rise").speed = 0;
    player.State("Rise").SetNormalizedTime(0.25f);
    player.Sample();
    EXPECT_THAT(head.LocalPosition(), IsAbout({0, 2, 0}));
    StepSeconds(2);
    EXPECT_THAT(head.LocalPosition(), IsAbout({0, 2, 0}));
}

TEST_F(AnimationTest, AMissingPartIsReportedOnceAndTheRestPlays) {
    Animate(figure, Rise().Spin("Tail", {0, 90, 0}));
    StepSeconds(2);
    // Two seconds of playing must give one error for the missing part, not one per frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Tail")));
    EXPECT_THAT(head.LocalPosition(), IsAbout({0, 5, 0}));
}

TEST_F(AnimationTest, TheAnimatorFollowsFlagsTriggersAndExitTimes) {
    Animator& animator = Add<Animator>();
    animator.graph.State("Idle");
    animator.graph.State(Lean("Run", 1).Loop()).SpeedFrom("Pace");
    animator.graph.Switch("Idle", "Run", "Run");
    animator.graph.OneShot("Hit", Lean("Hurt", -1, 0.5f), "Idle");

    animator.SetBool("Run", true);
    animator.SetFloat("Pace", 3);
    Step(60);
    EXPECT_EQ(animator.CurrentState().name, "Run");
    // Pace multiplies the speed: 60 steps are one second, so the one-second clip has run three
    // laps. The normalized time counts laps and does not wrap at 1.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 3, 0.01f);

    animator.SetBool("Run", false);
    animator.SetTrigger("Hit");
    Step(20);
    // Hurt lasts 30 steps. Without a restart here it would have ended by step 40; with it, 20 of
    // the 30 have passed at the check.
    animator.SetTrigger("Hit");
    Step(20);
    EXPECT_EQ(animator.CurrentState().name, "Hurt") << "the second trigger restarts the state";
    EXPECT_EQ(animator.CurrentState().length, 0.5f);
    Step(30);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_THAT(head.LocalPosition(), IsAbout({0, 1, 0}));
}

TEST_F(AnimationTest, AFadeStartsFromThePoseOnShowEvenWhenItCutsIntoAnother) {
    Animator& animator = Add<Animator>();
    animator.graph.State("Idle");
    animator.graph.State(Lean("Right", 8));
    animator.graph.State(Lean("Left", -8));
    animator.graph.FromAny("Right").IfEqual("Side", 1).Fade(1);
    animator.graph.FromAny("Left").IfEqual("Side", 2).Fade(1);
    animator.graph.FromAny("Idle").IfEqual("Side", 3).Instant();

    // Half-second steps through fades of one second. Side 1 gets halfway from 0 to 8, which is 4.
    // Side 2 starts from that 4, so halfway to -8 is -2, and the next step arrives at -8. Side 3
    // cuts to rest at once.
    const std::pair<int, float> steps[] = {{0, 0}, {1, 4}, {2, -2}, {2, -8}, {3, 0}};
    for (const auto& [side, x] : steps) {
        animator.SetInteger("Side", side);
        animator.Advance(0.5f);
        EXPECT_FLOAT_EQ(head.LocalPosition().x, x) << side;
    }
}

TEST_F(AnimationTest, ABlendMixesItsTwoNearestClips) {
    Animator& animator = Add<Animator>();
    animator.graph.Blend("Walk", "Blend", {{-1, Lean("L", -4)}, {0, Lean("C", 0)}, {1, Lean("R", 8)}});
    // Values beyond the outer clips are held at the ends, so -5 gives -4 and 3 gives 8. Between
    // clips the mix is linear: 0.25 of the way from 0 to 8 is 2.
    for (const auto& [blend, x] : {std::pair{-5.0f, -4.0f}, {-0.5f, -2.0f}, {0.25f, 2.0f}, {3.0f, 8.0f}}) {
        animator.SetFloat("Blend", blend);
        Step();
        EXPECT_FLOAT_EQ(head.LocalPosition().x, x) << blend;
    }
}

TEST_F(AnimationTest, SpeedClockAndDeactivationGovernTheAnimatorsTime) {
    Animator& animator = Add<Animator>();
    animator.graph.State(Rise().Event(0.9f, "Mark"));
    animator.graph.State("Gone");

    Time::SetScale(0);
    Step(30);
    EXPECT_EQ(animator.CurrentState().normalizedTime, 0);

    animator.clock = Clock::Real;
    animator.speed = -1;
    // Running backwards from 0 wraps to the end of the clip. Fifteen steps are a quarter second,
    // so the time is 0.75, the head is at 1 + 3 = 4, and the event at 0.9 was crossed once.
    Step(15);
    EXPECT_THAT(head.LocalPosition(), IsAbout({0, 4, 0}));
    EXPECT_EQ(ear.heard.size(), 1u);

    animator.Play("Gone");
    animator.SetTrigger("Stale");
    // Switching the figure off and on resets the animator to the state added first and drops the
    // pending trigger.
    figure.SetActive(false);
    figure.SetActive(true);
    EXPECT_TRUE(animator.IsInState("Rise"));
    EXPECT_FALSE(animator.IsTriggerSet("Stale"));
}

}  // namespace
