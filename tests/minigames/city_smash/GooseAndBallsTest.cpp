#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/CitySmashLayers.h"
#include "minigames/city_smash/GooseController.h"
#include "minigames/city_smash/PlayerController.h"
#include "tests/minigames/city_smash/BareCity.h"

namespace CitySmash {
namespace {

constexpr float Impulse = 10;

class CityGoose : public BareCity {
protected:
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
    StepSeconds(0.31);
    EXPECT_EQ(run->Balls().size(), 2u);
    StepSeconds(0.3);
    ASSERT_EQ(run->Balls().size(), 3u);
    goose->OnScreenReleased();
    StepSeconds(0.5);
    EXPECT_EQ(run->Balls().size(), 3u);
    EXPECT_NEAR(Speed(*run->Balls()[0]), Impulse, 1e-3);
    EXPECT_NEAR(Speed(*run->Balls()[2]), Impulse * 1.15f, 1e-3);
    EXPECT_GT(run->Balls()[2]->Object().Position().z, 1);
}

TEST_F(CityGoose, APressWhileDisarmedFiresOnceTheGooseIsArmed) {
    OpenWithGoose();
    StepSeconds(2);
    goose->DeactivatePlayer(false);
    goose->OnScreenPressed();
    StepSeconds(0.5);
    EXPECT_TRUE(run->Balls().empty());
    goose->MovePlayer();
    StepSeconds(1.35);
    EXPECT_TRUE(run->Balls().empty());
    StepSeconds(0.1);
    EXPECT_EQ(run->Balls().size(), 1u);
    EXPECT_TRUE(goose->CanSpawnBalls());
}

TEST_F(CityGoose, ABallIsUsedUpAfterItsLastContact) {
    OpenWithGoose();
    float x = 0;
    for (const auto& [bounces, contacts] : {std::pair(0, 1), std::pair(1, 1), std::pair(3, 3)}) {
        BallBehaviour& ball = AddBall({x += 20, 0, -50});
        ball._maxNumberOfBounces = bounces;
        Step(2);
        int touched = 0;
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
    EXPECT_NEAR(Speed(ball), Impulse, 1e-4);
    EXPECT_NEAR(ball.Rb()->velocity.z, Impulse, 1e-4);
}

TEST_F(CityGoose, EveryThirdWallBounceInARowSteersTowardsTheNearestBuilding) {
    OpenWithGoose();
    SceneObject& near = CreateObject("Near", {4, 0, -50});
    run->Buildings = {CreateObject("Far", {-30, 0, -50}), near};
    BallBehaviour& ball = AddBall();
    ball._maxNumberOfBounces = 20;
    ball._autoAimAtBuildings = true;
    ball._numberOfBouncesForAutoAim = 3;
    Step(2);
    ball.Rb()->velocity = {0, 0, Impulse};
    Touch(ball, Layer::Bouncer);
    Touch(ball, ::Layers::Default);  // Starts the count again.
    Touch(ball, Layer::Bouncer);
    Touch(ball, Layer::Bouncer);
    EXPECT_EQ(ball.AutoAimBounceCount(), 2);
    EXPECT_LT(std::abs(ball.Rb()->velocity.x), Impulse * 0.5f);
    Touch(ball, Layer::Bouncer);
    EXPECT_EQ(ball.AutoAimBounceCount(), 0);
    EXPECT_GT(ball.Rb()->velocity.x, Impulse * 0.99f) << "towards the building four units to the right";
}

TEST_F(CityGoose, AStruckBallGoesBackAlongTheGoosePositionAtItsOwnSpeed) {
    OpenWithGoose();
    BallBehaviour& ball = AddBall();
    Step(2);
    ball.Rb()->velocity = {3, 0, -8};
    const float speed = Speed(ball);
    ball.StrikeRicochet();
    EXPECT_NEAR(ball.Rb()->velocity.x, 0, 1e-4);
    EXPECT_NEAR(ball.Rb()->velocity.z, speed, 1e-4);
}

}  // namespace
}  // namespace CitySmash
