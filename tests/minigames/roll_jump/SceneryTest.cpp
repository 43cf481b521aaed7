/*
 * Builds tiny scenes in code and steps the clock by hand to check how the moving scenery behaves.
 * Each test hands a builder to the fixture, which registers and loads it as a scene; the builder
 * fills references declared in the test body, so they can be used once loading is done. From then
 * on a test changes a field or a position, steps some frames or seconds, and compares what it
 * reads with values worked out from speeds, bounds and times.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "minigames/roll_jump/CameraController.h"
#include "minigames/roll_jump/EnvironmentController.h"
#include "minigames/roll_jump/MoveTween.h"
#include "minigames/roll_jump/Scenery.h"
#include "minigames/roll_jump/SmallTweens.h"
#include "minigames/roll_jump/SnakeBody.h"
#include "minigames/roll_jump/SnakeMovement.h"
#include "tests/support/EngineTest.h"

using namespace RollJumpGame;

namespace {

class RollJumpScenery : public EngineTest {
protected:
    // Waits for the load, so the builder has run by the time this returns and may capture the
    // test's locals by reference. The scene name is the same on each call, which lets a test open
    // a new scene in a loop.
    void Open(const std::function<void()>& build) {
        Scenes::Register("Scenery", build);
        Await(Scenes::Load("Scenery"));
    }
};

TEST_F(RollJumpScenery, TrailingPartsFollowTheBallOneBehindTheOther) {
    Ref<SnakeMovement> ball;
    std::vector<Ref<SnakeBody>> parts;
    Open([&] {
        SceneObject& head = CreateObject("Ball");
        head.SetTag("Player");
        ball = head.AddComponent<SnakeMovement>();
        for (const char* name : {"First", "Second"}) {
            parts.push_back(CreateObject(name, {0, -5, 0}).AddComponent<SnakeBody>());
            // The order of this list gives each part its place in the tail: the second one added
            // reports order 1.
            ball->bodyParts.push_back(parts.back());
        }
    });
    Step(1);
    EXPECT_EQ(parts[1]->Order(), 1);
    EXPECT_EQ(parts[0]->Object().LocalScale(), Vec3(0));
    // From the origin this is a jump of 5 units in one go, which leaves the parts a gap to close.
    // The first part must be nearer to the ball while they catch up, and after four more seconds
    // even the last one has arrived.
    ball->Object().SetPosition({3, 4, 0});
    StepSeconds(0.6);
    EXPECT_EQ(parts[0]->Object().LocalScale(), Vec3(1));
    const float first = glm::distance(parts[0]->Object().Position(), ball->Object().Position());
    const float second = glm::distance(parts[1]->Object().Position(), ball->Object().Position());
    EXPECT_LT(first, second);
    StepSeconds(4);
    EXPECT_NEAR(glm::distance(parts[1]->Object().Position(), ball->Object().Position()), 0, 0.05);

    bool ended = false;
    parts[1]->DestroyPart([&] { ended = true; });
    Step(1);
    EXPECT_TRUE(ended);
    // The reference tests false once the part is gone, so the callback and the removal both fall
    // within the one step.
    EXPECT_FALSE(parts[1]);
}

TEST_F(RollJumpScenery, TheSkyShowsTheStretchOfTheGradientThatTheClimbHasReached) {
    Ref<GradientBackgroundController> sky;
    Ref<CameraController> rig;
    Open([&] {
        rig = CreateObject("Rig").AddComponent<CameraController>();
        sky = CreateObject("Sky").AddComponent<GradientBackgroundController>();
        // Black to white makes the red channel equal to the position along the gradient, so a red
        // of 0.5 means half way.
        sky->colorGradient = Gradient::Between(Color(0, 0, 0, 1), Color(1, 1, 1, 1));
        sky->spriteRenderer = sky->Object().AddComponent<SpriteRenderer>();
    });
    Step(2);
    struct Case {
        float climbed, bottom, top;
    };
    // The sky shows a hundredth of the gradient, starting at the climb divided by 500. A climb of
    // 250 gives 250 / 500 = 0.5 at the bottom and 0.51 at the top. From 500 on the bottom stays at
    // 0.99, so that the top does not pass the end.
    for (const Case& c : {Case{0, 0, 0.01f}, Case{250, 0.5f, 0.51f}, Case{500, 0.99f, 1}, Case{900, 0.99f, 1}}) {
        SCOPED_TRACE(c.climbed);
        rig->distance = c.climbed;
        Step(1);
        const ShaderValues& shades = sky->spriteRenderer->values;
        EXPECT_NEAR(shades.GetColor(ShaderValues::MainColor).r, c.bottom, 0.001);
        EXPECT_NEAR(shades.GetColor(ShaderValues::SecondColor).r, c.top, 0.001);
    }
}

TEST_F(RollJumpScenery, TheSelfRunningTweensShuttleAndBreathe) {
    Ref<UIMoveTween> shuttle, still;
    Ref<ScaleTween> breath;
    Open([&] {
        // Both ends held to the same place by the bounds.
        still = CreateObject("Still").AddComponent<UIMoveTween>();
        still->fromValue = CreateObject("Left", {-3, 1, 0});
        still->toValue = CreateObject("Right", {-2, 1, 0});
        still->horBounds = {0, 1};
        shuttle = CreateObject("Shuttle").AddComponent<UIMoveTween>();
        shuttle->fromValue = CreateObject("From", {-2, 0, 0});
        shuttle->toValue = CreateObject("To", {4, 0, 0});
        // The lower bound moves the start from -2 to -1, which leaves 5 units to cover. At 2 units
        // a second one crossing takes 2.5 seconds.
        shuttle->horBounds = {-1, 100};
        shuttle->moveSpeed = 2;
        breath = CreateObject("Breath").AddComponent<ScaleTween>();
        breath->toValue = Vec3(2);
        breath->scaleTime = 0.5f;
        breath->backDelay = 0.5f;
    });
    Step(1);
    EXPECT_NEAR(shuttle->Object().Position().x, -1, 0.05) << "the start is held to the bounds";
    EXPECT_EQ(still->Object().Position(), Vec3(0, 1, 0));
    // The scale reaches 2 after 0.5 seconds and rests there until 1.0, so this reading falls
    // within the pause. The next one, near 1.47, comes just before the return ends at 1.5.
    StepSeconds(0.75);
    EXPECT_NEAR(breath->Object().LocalScale().x, 2, 0.01);
    StepSeconds(0.72);
    EXPECT_NEAR(breath->Object().LocalScale().x, 1, 0.1) << "back after its pause";
    EXPECT_NEAR(shuttle->Object().Position().x, 2, 0.1);
    StepSeconds(1);
    EXPECT_NEAR(shuttle->Object().Position().x, 4, 0.1);
    // About 3.47 seconds in, the shuttle is nearly one second into its way back: 4 - 2 x 0.97 is
    // close to 2.
    StepSeconds(1);
    EXPECT_NEAR(shuttle->Object().Position().x, 2, 0.1) << "and back again";
}

TEST_F(RollJumpScenery, ASwingingBalloonAnnouncesEachTurnAMomentBeforeIt) {
    Ref<MoveTween> swing;
    std::vector<std::pair<double, std::string>> turns;
    Open([&] {
        swing = CreateObject("Balloon").AddComponent<MoveTween>();
        // Both speed fields get the same value, so the times below can be worked out exactly.
        swing->moveSpeedMin = swing->moveSpeed = 2;
        swing->horBounds = {-2, 2};
        swing->onMoveLeft.AddListener([&] { turns.emplace_back(Time::Now(), "left"); });
        swing->onMoveRight.AddListener([&] { turns.emplace_back(Time::Now(), "right"); });
    });
    const double start = Time::Now();
    StepSeconds(4);
    // A metre to the first end, then four to the other; each turn is told 2 x 0.2 / 3 seconds ahead.
    ASSERT_EQ(turns.size(), 2u);
    // At speed 2 the swing needs 1 second from 0 to a bound and 2 seconds for the 4 units across,
    // so it turns at 1 and 3 seconds. The calls come about 0.13 seconds earlier, near 0.87 and
    // 2.87.
    EXPECT_NEAR(turns[0].first - start, 1 - 0.4 / 3, 0.05);
    EXPECT_NEAR(turns[1].first - start, 3 - 0.4 / 3, 0.05);
    // Which side comes first is left open; the two calls just have to name different sides.
    EXPECT_NE(turns[0].second, turns[1].second);
    EXPECT_NEAR(swing->Object().Position().x, 0, 0.1) << "half way back";
}

TEST_F(RollJumpScenery, EveryLegOfASwingLandsOnItsBoundInTheFrameItsTimeRunsOut) {
    // Speeds at which each leg lasts a whole number of frames: from the middle to a bound, then bound to bound. The
    // swing starts in the frame that opens the scene, which counts towards the first leg as it does for every tween.
    const struct {
        float speed;
        // The bounds lie at 3.5 on either side. At speed 2 the first leg takes 3.5 / 2 = 1.75
        // seconds, or 105 frames at 60 a second, and a full crossing of 7 units takes 210.
        int firstFrames, legFrames;
    } cases[] = {{2, 105 - 1, 210}, {3, 70 - 1, 140}};
    for (const auto& swingCase : cases) {
        Ref<MoveTween> swing;
        Open([&] {
            swing = CreateObject("Balloon").AddComponent<MoveTween>();
            swing->moveSpeedMin = swing->moveSpeed = swingCase.speed;
        });
        std::vector<int> landings, expected;
        // For speed 2 this lists frames 104, 314, 524, 734 and 944.
        for (int leg = 0, frame = swingCase.firstFrames; leg < 5; ++leg, frame += swingCase.legFrames)
            expected.push_back(frame);
        float last = 0;
        for (int frame = 1; frame <= expected.back(); ++frame) {
            Step(1);
            const float x = swing->Object().Position().x;
            // The comparison is exact on purpose: a swing that stops just short of its bound or
            // overshoots it is not counted. The check against the last position keeps a rest on
            // the bound from counting twice.
            if (std::abs(x) == 3.5f && x != last) landings.push_back(frame);
            last = x;
        }
        EXPECT_EQ(landings, expected) << "at " << swingCase.speed << " units a second";
    }
}

TEST_F(RollJumpScenery, ABackdropIsPutUpOnlyWhenAnotherIsChosen) {
    Ref<EnvironmentController> environments;
    Open([&] {
        environments = CreateObject("Environments").AddComponent<EnvironmentController>();
        for (const char* name : {"Meadow", "Space"}) {
            environments->envTemplates.push_back(CreateTemplate(name));
            environments->envTemplates.back()->AddChild("MoveWithCamera");
        }
    });
    // Counts the root objects afresh on each call, so a backdrop put up shows as one more than
    // before.
    const auto shown = [] { return Scenes::Roots().size(); };
    const std::size_t before = shown();
    environments->SetEnv(0);
    EXPECT_EQ(shown(), before + 1);
    environments->SetEnv(0);
    EXPECT_EQ(shown(), before + 1);
    Destroy(environments->Current());
    // The step lets the destruction take effect before the count is read again.
    Step(1);
    environments->SetEnv(0);
    EXPECT_EQ(shown(), before) << "the same id does nothing, even with its backdrop gone";
    environments->SetEnv(1);
    Step(1);
    EXPECT_EQ(environments->Current()->Name(), "Space");
    EXPECT_EQ(shown(), before + 1);
}

}  // namespace
