/*
 * Covers the goose's firing, the life of a ball from contact to contact, strikes, and the look
 * given to each firework. OpenWithGoose supplies a goose with a ball template, while most ball
 * tests add a still ball and call its collision handler through Touch. No solver acts on such a
 * contact, so the velocity read afterwards is what the handler left. Balls are given two frames
 * before the tests set their velocity.
 */
#include <set>
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/Model.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/CitySmashLayers.h"
#include "minigames/city_smash/DeathZone.h"
#include "minigames/city_smash/FireWorkConstructor.h"
#include "minigames/city_smash/GooseController.h"
#include "minigames/city_smash/PlayerController.h"
#include "tests/minigames/city_smash/BareCity.h"
#include "ui/widgets/EffectsPool.h"

namespace CitySmash {
namespace {

// Both the speed of a fired ball and the least speed at which a ball leaves a contact, as the
// tests below expect them.
constexpr float Impulse = 10;

class CityGoose : public BareCity {
protected:
    // Everything is made inside the adjust callback, so the goose has its ball template and its
    // position before the scene is wired. `goose` is set there too and must not be read earlier.
    void OpenWithGoose(Vec3 goosePosition = {0, 0, 1}) {
        Open([&] {
            SceneObject& object = CreateObject("Goose", goosePosition);
            goose = object.AddComponent<PlayerController>();
            object.AddComponent<GooseController>();
            goose->_ballImpulse = Impulse;
            goose->_playerPosition.Position = goosePosition;
            SceneObject& ball = CreateTemplate("Ball");
            auto& body = ball.AddComponent<PhysicsBody>();
            body.useGravity = false;
            ball.AddComponent<SphereCollider>().radius = 0.1f;
            auto& behaviour = ball.AddComponent<BallBehaviour>();
            behaviour._rb = body;
            behaviour._maxNumberOfBounces = 12;
            goose->_ballPrefab = behaviour;
        });
    }

    /// A contact with a wall on `layer` whose face looks along `normal`.
    void Touch(BallBehaviour& ball, int layer, Vec3 normal = {0, 0, -1}) {
        // The wall's centre lies five units from the ball, against the normal. With the default
        // normal and a ball at z -50 that is z -45.
        SceneObject& wall = CreateObject("Wall", ball.Object().Position() - normal * 5.0f).SetLayer(layer);
        auto& box = wall.AddComponent<BoxCollider>();
        ball.OnCollisionEnter(
            {.collider = box, .object = wall, .contacts = {{.point = ball.Object().Position(), .normal = normal}}});
    }

    static float Speed(const BallBehaviour& ball) { return glm::length(ball.Rb()->velocity); }

    Ref<PlayerController> goose;
};

TEST_F(CityGoose, HoldingFiresAtOnceAndThenEveryShotAndLettingGoSpeedsUpTheLastBall) {
    OpenWithGoose();
    goose->ActivatePlayer(false);
    goose->OnScreenPressed();
    Step(2);
    EXPECT_EQ(run->Balls().size(), 1u);
    // The first ball leaves within two frames of the press and the next ones follow about 0.3 s
    // apart, so the count goes 1, 2, 3.
    StepSeconds(0.31);
    EXPECT_EQ(run->Balls().size(), 2u);
    StepSeconds(0.3);
    ASSERT_EQ(run->Balls().size(), 3u);
    goose->OnScreenReleased();
    StepSeconds(0.5);
    EXPECT_EQ(run->Balls().size(), 3u);
    // Letting go changes the last ball alone: the first keeps speed 10 while the third flies at 10
    // * 1.15 = 11.5.
    EXPECT_NEAR(Speed(*run->Balls()[0]), Impulse, 1e-3);
    EXPECT_NEAR(Speed(*run->Balls()[2]), Impulse * 1.15f, 1e-3);
    EXPECT_GT(run->Balls()[2]->Object().Position().z, 1);
}

TEST_F(CityGoose, APressWhileDisarmedFiresOnceTheGooseIsArmed) {
    OpenWithGoose();
    StepSeconds(2);
    goose->DeactivatePlayer(false);
    // The press is made while the goose cannot fire and is not repeated. The ball further down
    // shows that a held press is remembered until the goose is armed.
    goose->OnScreenPressed();
    StepSeconds(0.5);
    EXPECT_TRUE(run->Balls().empty());
    goose->MovePlayer();
    // Arming ends between 1.35 s and 1.45 s after the move; the two checks stand on either side of
    // that moment.
    StepSeconds(1.35);
    EXPECT_TRUE(run->Balls().empty());
    StepSeconds(0.1);
    EXPECT_EQ(run->Balls().size(), 1u);
    EXPECT_TRUE(goose->CanSpawnBalls());
}

TEST_F(CityGoose, ABallIsUsedUpAfterItsLastContact) {
    OpenWithGoose();
    float x = 0;
    // Pairs of allowed bounces and expected contacts. Allowances of 0 and 1 both end at the first
    // contact, and 3 ends at the third.
    for (const auto& [bounces, contacts] : {std::pair(0, 1), std::pair(1, 1), std::pair(3, 3)}) {
        BallBehaviour& ball = AddBall({x += 20, 0, -50});
        ball._maxNumberOfBounces = bounces;
        Step(2);
        int touched = 0;
        // The cap of ten ends the loop even if the ball is not used up, so a failure shows as a
        // wrong count and not as a hang.
        while (!ball.IsUsedUp() && touched < 10) {
            Touch(ball, Layer::Bouncer);
            ++touched;
        }
        EXPECT_EQ(touched, contacts) << "with " << bounces << " bounces";
    }
    Touch(AddBall({x + 20, 0, -50}), Layer::Absorber);
    Step(2);
    EXPECT_TRUE(run->Balls().back()->IsUsedUp()) << "an absorber uses a ball up at once";
}

TEST_F(CityGoose, ASlowBallLeavesAContactAtTheLeastSpeed) {
    OpenWithGoose();
    BallBehaviour& ball = AddBall();
    ball._maxNumberOfBounces = 5;
    Step(2);
    ball.Rb()->velocity = {0, 0, 2};
    Touch(ball, ::Layers::Default);
    // The handler raises the speed from 2 to 10 and keeps the direction: z stays positive although
    // the wall faces the ball, because turning it round is not the handler's work.
    EXPECT_NEAR(Speed(ball), Impulse, 1e-4);
    EXPECT_NEAR(ball.Rb()->velocity.z, Impulse, 1e-4);
}

TEST_F(CityGoose, EveryThirdWallBounceInARowSteersTowardsTheNearestBuilding) {
    OpenWithGoose();
    SceneObject& near = CreateObject("Near", {4, 0, -50});
    // The far building is listed first, so a choice by list order would send the ball to the left
    // and fail.
    run->Buildings = {CreateObject("Far", {-30, 0, -50}), near};
    BallBehaviour& ball = AddBall();
    // Enough bounces for the five contacts below, so the ball is not used up before the steering
    // is checked.
    ball._maxNumberOfBounces = 20;
    ball._autoAimAtBuildings = true;
    ball._numberOfBouncesForAutoAim = 3;
    Step(2);
    ball.Rb()->velocity = {0, 0, Impulse};
    Touch(ball, Layer::Bouncer);
    Touch(ball, ::Layers::Default);  // Starts the count again.
    Touch(ball, Layer::Bouncer);
    Touch(ball, Layer::Bouncer);
    // The count runs 1, back to 0 at the default layer, then 1 and 2. The next bouncer makes
    // three, which steers the ball and sets the count to 0.
    EXPECT_EQ(ball.AutoAimBounceCount(), 2);
    EXPECT_LT(std::abs(ball.Rb()->velocity.x), Impulse * 0.5f);
    Touch(ball, Layer::Bouncer);
    EXPECT_EQ(ball.AutoAimBounceCount(), 0);
    // The ball is at x 0 and the near building at x 4 with the same z, so nearly the whole speed
    // of 10 has to lie along x.
    EXPECT_GT(ball.Rb()->velocity.x, Impulse * 0.99f) << "towards the building four units to the right";
}

TEST_F(CityGoose, AStruckBallGoesBackAlongTheGoosePositionAtItsOwnSpeed) {
    OpenWithGoose();
    BallBehaviour& ball = AddBall();
    Step(2);
    ball.Rb()->velocity = {3, 0, -8};
    // Speed is the root of 9 + 64, about 8.54. Afterwards all of it lies along z and the sideways
    // part is gone.
    const float speed = Speed(ball);
    ball.StrikeRicochet();
    EXPECT_NEAR(ball.Rb()->velocity.x, 0, 1e-4);
    EXPECT_NEAR(ball.Rb()->velocity.z, speed, 1e-4);
}

TEST_F(CityGoose, ABallInTheGoosesZoneIsAStrikeAndGoesBack) {
    OpenWithGoose();
    StepSeconds(1.5);
    Ref<Animator> animator = goose->Object().AddComponent<Animator>();
    // The animator is attached just before the strike, so a "Hit" trigger found on it comes from
    // this contact and not from the opening.
    goose->_gooseAnimator = animator;
    BallBehaviour& ball = AddBall({0, 0, 2});
    Step(2);
    ball.Rb()->velocity = {0, 0, -Impulse};
    SceneObject& zone = CreateObject("Zone", {0, 0, 1});
    auto& box = zone.AddComponent<BoxCollider>();
    zone.AddComponent<DeathZone>().OnCollisionEnter({.collider = ball.GetComponent<Collider>(),
                                                     .body = ball.Rb(),
                                                     .object = ball.Object(),
                                                     .ownCollider = box,
                                                     .contacts = {{.point = {0, 0, 1.5f}}}});
    // One of the three attempts is gone. The same contact also slows time, stops the goose from
    // firing and turns the ball from z -10 to z +10.
    EXPECT_EQ(Attempts(), 2);
    EXPECT_TRUE(animator->IsTriggerSet("Hit"));
    EXPECT_NEAR(ball.Rb()->velocity.z, Impulse, 1e-4);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.15f);
    EXPECT_FALSE(goose->CanSpawnBalls());
    EXPECT_FALSE(ball.IsUsedUp()) << "the strike ball flies on";
}

TEST_F(CityGoose, EachBallTakesTheLookOfOneFireworkType) {
    OpenWithGoose();
    const std::vector<Ref<PoolableEffect>> bursts{CreateTemplate("Red").AddComponent<PoolableEffect>(),
                                                  CreateTemplate("Blue").AddComponent<PoolableEffect>()};
    SceneObject& ball = CreateTemplate("Firework");
    auto& behaviour = ball.AddComponent<BallBehaviour>();
    // The shell starts without a mesh, so a mesh found on a copy must have been put there by the
    // constructor.
    auto& look = ShowMesh(ball.AddChild("Shell"), nullptr);
    auto& constructor = ball.AddComponent<FireWorkConstructor>();
    // The constructor's references point into the template itself. The checks read the copies, so
    // they also show that each copy's own ball and shell were dressed.
    constructor._ball = behaviour;
    constructor._targetMesh = look;
    Model shell;
    shell.Sphere(0.3f, Color::White);
    for (const Ref<PoolableEffect>& burst : bursts)
        constructor._fireworkTypes.push_back({.fireworkMesh = shell.Build(), .fireworkExplosionVFXPrefab = burst});

    std::set<const PoolableEffect*> seen;
    // Twenty copies make it very unlikely to miss a type: with an even random pick, one of the two
    // would be absent about twice in a million runs.
    for (int shot = 0; shot < 20; ++shot) {
        BallBehaviour& copy = Instantiate(behaviour, Vec3(shot * 3.0f, 0, -60), NoRotation);
        ASSERT_TRUE(copy.ballDestroyVfxPrefab);
        // The set holds effect addresses, so its size is the number of different effects handed
        // out.
        seen.insert(copy.ballDestroyVfxPrefab.Get());
        EXPECT_TRUE(copy.Object().GetComponentInChildren<MeshRenderer>()->mesh);
    }
    EXPECT_EQ(seen.size(), 2u);

    // With no types to pick from, a copy is still created and simply has no burst effect.
    constructor._fireworkTypes.clear();
    EXPECT_FALSE(Instantiate(behaviour, Vec3(0, 0, -90), NoRotation).ballDestroyVfxPrefab);
}

}  // namespace
}  // namespace CitySmash
