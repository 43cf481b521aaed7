/*
 * Checks how bodies move: what loads do to their velocities, how they rest, bounce, slide and stay
 * behind walls, and how they are shown between steps. Most scenes are built from the shared props
 * and then advanced, either by whole physics steps through Steps or by ordinary frames through the
 * fixture. The numbers follow from a physics step of 0.02 s. Tests that run several scenes restart
 * the engine between them, so that gravity and bodies do not carry over.
 */
#include "tests/engine/physics/Props.h"
#include "tests/support/EngineTest.h"

namespace {

// Compares by the distance between two points, so the tolerance holds for the vector as a whole
// and not for each axis.
MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

class PhysicsMotion : public EngineTest {
protected:
    // Each frame brings one physics step. The surplus adds up to 0.001 s in 1000 frames, far less
    // than a step, so it does not cause an extra one.
    void Steps(int count) {
        // A little over, so that rounding never costs a step.
        for (int step = 0; step < count; ++step) world->Frame(Time::PhysicsStep() + 1e-6);
    }
};

// With mass 2, a force of 100 gives 100 / 2 * 0.02 = 1, and as an acceleration 2. An impulse of 6
// gives 3. A torque impulse of 1 gives 1 / 0.2 = 5, while 99 runs into the limit of 7. The
// explosion fades with the distance to the ball's surface: from -2.5 to -0.5 is 2 of a radius of
// 4, so half of 8 is left, which makes a speed of 2.
TEST_F(PhysicsMotion, LoadsChangeVelocitiesByMassAndInertia) {
    struct Case {
        std::function<void(PhysicsBody&)> act;
        Vec3 velocity, spin;
    };
    const Vec3 x = Axis::Right, y = Axis::Up, z = Axis::Forward, none(0);
    // A ball of mass 2 and radius 0.5 has the inertia 0.2.
    const Case cases[] = {
        {[&](auto& body) { body.AddForce(x * 100.f); }, x, none},
        {[&](auto& body) { body.AddForce(x * 100.f, ForceMode::Acceleration); }, x * 2.f, none},
        {[&](auto& body) { body.AddForce(x * 6.f, ForceMode::Impulse); }, x * 3.f, none},
        {[&](auto& body) { body.AddForce(x * 6.f, ForceMode::VelocityChange); }, x * 6.f, none},
        {[&](auto& body) { body.AddTorque(y, ForceMode::Impulse); }, none, y * 5.f},
        {[&](auto& body) { body.AddTorque(y * 99.f, ForceMode::Impulse); }, none, y * 7.f},
        {[&](auto& body) { body.AddForceAtPosition(x, y, ForceMode::Impulse); }, x / 2.f, z * -5.f},
        {[&](auto& body) { body.centerOfMass = y, body.AddForceAtPosition(x, y, ForceMode::Impulse); }, x / 2.f, none},
        {[&](auto& body) { body.AddExplosionForce(8, x * -2.5f, 4, ForceMode::Impulse); }, x * 2.f, none},
        {[&](auto& body) { body.AddExplosionForce(8, x * -9.f, 4, ForceMode::Impulse); }, none, none},
        {[&](auto& body) { body.velocity = x, body.drag = 5; }, x * 0.9f, none},
        {[&](auto& body) { body.useGravity = true, Physics::SetGravity(y * -50.f); }, -y, none},
        {[&](auto& body) {
             // The frozen parts are taken out of both velocities: x + y leaves y for the movement
             // and x for the spin.
             body.velocity = body.angularVelocity = x + y, body.constraints = Freeze::PositionX | Freeze::RotationY;
         },
         y, x},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Restart();
        PhysicsBody& body = AddBody("Ball", Vec3(0));
        body.mass = 2;
        body.useGravity = false;
        body.angularDrag = 0;
        // Comes after the defaults, so a case can override them, as the one that turns gravity on
        // does.
        test.act(body);
        Steps(1);
        EXPECT_THAT(body.velocity, IsNear(test.velocity, 0.001f));
        EXPECT_THAT(body.angularVelocity, IsNear(test.spin, 0.001f));
    }
}

TEST_F(PhysicsMotion, EveryFormComesToRestOnEveryGround) {
    const std::function<void()> grounds[] = {
        [] { AddFloor(); },
        [] { AddScenery<PlaneCollider>("Floor", Vec3(0)); },
        [] { AddScenery<MeshCollider>("Floor", Vec3(0), Vec3(20)).mesh = Strip(3); },
    };
    for (const auto& addGround : grounds) {
        SCOPED_TRACE(&addGround - grounds);
        Restart();
        Physics::SetGravity({0, -35, 0});
        addGround();
        PhysicsBody& log = AddBody<CapsuleCollider>("Log", {6, 9, 1});
        // Lying along X, the capsule has its centre one radius above the ground, so the same
        // height of 0.5 holds for all three bodies.
        log.GetComponent<CapsuleCollider>()->direction = CapsuleCollider::Direction::X;
        const std::array bodies{&AddBody("Ball", {0, 30, 1}), &AddBody<BoxCollider>("Crate", {3, 9, 1}), &log};
        // Damps the spin, so that the round bodies do not roll on past the end of the test.
        for (PhysicsBody* body : bodies) body->angularDrag = 2;
        StepSeconds(6);
        for (const PhysicsBody* body : bodies) {
            EXPECT_NEAR(body->Position().y, 0.5, 0.03) << body->Object().Name();
            EXPECT_LT(glm::length(body->velocity), 0.1f) << body->Object().Name();
        }
    }
}

TEST_F(PhysicsMotion, AnElasticBallKeepsItsSpeedBetweenThinWalls) {
    for (const float x : {-5.f, 5.f}) AddScenery("Wall", {x, 0, 0}, {0.05f, 9, 9});
    PhysicsBody& ball = AddBody("Ball", Vec3(0));
    ball.GetComponent<Collider>()->bounciness = 1;
    ball.useGravity = false;
    // Covers 1.66 units per step against walls 0.05 thick, and bounces some 90 times in the 10
    // seconds.
    ball.velocity.x = 83;
    Steps(500);
    EXPECT_NEAR(std::abs(ball.velocity.x), 83, 0.5);
    EXPECT_LT(std::abs(ball.Position().x), 5);
}

TEST_F(PhysicsMotion, FastBodiesMeetHeadOn) {
    Physics::SetGravity(Vec3(0));
    PhysicsBody& left = AddBody("Left", {-7.5f, 0, 0});
    PhysicsBody& right = AddBody("Right", {7.5f, 0, 0});
    left.velocity.x = 75;
    right.velocity.x = -75;
    Steps(20);
    // They close in by 3 units per step, three times a ball's width. The signed difference also
    // shows that they have not changed sides.
    EXPECT_NEAR(right.Position().x - left.Position().x, 1, 0.05);
}

TEST_F(PhysicsMotion, FrictionStopsACrateButASlickBallGlidesOverSeams) {
    Physics::SetGravity({0, -400, 0});
    // The mesh reaches from -20 to 20 and the boxes carry on from there, so the ball crosses the
    // seams of both kinds of ground.
    AddScenery<MeshCollider>("Strip", {0, 0, 0}).mesh = Strip(40);
    for (int tile = 0; tile < 40; ++tile) AddScenery("Tile", {20.5f + tile, -0.5f, 0});
    PhysicsBody& ball = AddBody("Ball", {-19, 0.5f, 0});
    ball.GetComponent<Collider>()->friction = 0;
    ball.constraints = Freeze::PositionZ;
    PhysicsBody& crate = AddBody<BoxCollider>("Crate", {0, 0.5f, 150});
    AddFloor().Object().Translate({0, 0, 150}, Space::World);
    ball.velocity.x = crate.velocity.x = 17;
    for (int step = 0; step < 200; ++step) {
        Steps(1);
        // Checked after each step, because a bump at a seam would be over by the end.
        ASSERT_NEAR(ball.Position().y, 0.5, 0.02) << "at x = " << ball.Position().x;
    }
    // 200 steps are 4 seconds, in which a ball without friction covers 17 * 4 = 68.
    EXPECT_NEAR(ball.Position().x, -19 + 17 * 4, 0.5);
    EXPECT_NEAR(crate.velocity.x, 0, 0.01);
}

TEST_F(PhysicsMotion, FastBodiesStayInsideATurningDrum) {
    constexpr int kSides = 24;
    constexpr float kRadius = 8;
    const std::shared_ptr<Mesh> tube = Strip(kSides);
    for (Vec3& vertex : tube->vertices) {
        // Rolls the flat strip into a tube: x counts the columns, each turning 15 degrees further,
        // until 24 of them close the circle. The depth of the strip becomes a length of 40.
        vertex = Euler(0, 0, vertex.x * 360 / kSides) * Vec3(kRadius, 0, vertex.z * 40);
    }
    MeshCollider& drum = AddScenery<MeshCollider>("Drum", Vec3(0));
    drum.mesh = tube;
    const std::array bodies{&AddBody("Stone", {2, 0, -5}), &AddBody<BoxCollider>("Brick", {-2, 0, 5})};
    for (int step = 0; step < 1000; ++step) {
        drum.Object().Rotate({0, 0, 1});
        for (PhysicsBody* body : bodies) {
            // The tube is open at its ends, so the bodies are kept from leaving that way.
            body->constraints = Freeze::PositionZ;
            // A new push every half second, at one unit per step, sends them against the turning
            // wall again and again.
            if (step % 25 == 0) body->velocity = Random::OnUnitSphere() * 50.f;
            ASSERT_LT(glm::length(Vec2(body->Position())), kRadius) << body->Object().Name() << " in step " << step;
        }
        Steps(1);
    }
}

// Frames come 60 times a second and physics steps 50 times, so some frames contain no step. Shown
// at their last step, bodies would move by 0.12 or not at all; they must move by 0.1 in each
// frame.
TEST_F(PhysicsMotion, BodiesAreDrawnAtAnEvenPace) {
    class Walker : public Component {
        // Within a physics step, Delta is the length of that step.
        void OnPhysicsStep() override { Object().Translate({6 * Time::Delta(), 0, 0}); }
    };
    PhysicsBody& thrown = AddBody("Thrown", Vec3(0));
    thrown.useGravity = false;
    thrown.velocity.x = 6;
    PhysicsBody& walked = AddBody("Walked", {0, 9, 0});
    walked.isKinematic = true;
    walked.Object().AddComponent<Walker>();
    PhysicsBody& spinner = thrown.Object().AddChild("Spinner", {0, 1, 0}).AddComponent<PhysicsBody>();
    // The frozen position counts relative to the parent, so the spinner travels along with the
    // thrown body, as its unchanged local position confirms below.
    spinner.constraints = Freeze::Position;
    spinner.angularVelocity.y = 1;
    PhysicsBody& passenger = thrown.Object().AddChild("Passenger", {0, 2, 0}).AddComponent<PhysicsBody>();
    passenger.isKinematic = true;
    Step(5);

    for (const PhysicsBody* body : {&thrown, &walked, &spinner, &passenger}) {
        for (int frame = 0; frame < 12; ++frame) {
            const Vec3 before = body->Object().Position();
            Step();
            ASSERT_THAT(body->Object().Position() - before, IsNear(Vec3(0.1f, 0, 0), 0.001f)) << body->Object().Name();
        }
    }
    EXPECT_THAT(spinner.Object().LocalPosition(), IsNear(Vec3(0, 1, 0), 1e-5f));
    // 53 frames at one radian per second make about 50 degrees, less a little for drag.
    EXPECT_GT(spinner.Object().EulerAngles().y, 30);
}

TEST_F(PhysicsMotion, TheSameSeedGivesTheSameHeap) {
    const auto run = [this](std::uint64_t seed) {
        // Seeds the random numbers anew, so the places, the choice of bodies and the pushes are
        // repeated as well.
        Restart(seed);
        AddFloor();
        std::vector<PhysicsBody*> bodies;
        for (int i = 0; i < 12; ++i) {
            const Vec3 place = Random::InsideUnitSphere() + Vec3(0, 2 + 2 * i, 0);
            bodies.push_back(i % 2 ? &AddBody("Ball", place) : &AddBody<BoxCollider>("Crate", place));
        }
        for (int step = 0; step < 1000; ++step) {
            Random::Pick(bodies)->AddForce(Random::OnUnitSphere(), ForceMode::Impulse);
            Steps(1);
        }
        std::vector<Vec3> positions;
        for (const PhysicsBody* body : bodies) positions.push_back(body->Position());
        return positions;
    };
    const std::vector<Vec3> first = run(7);
    // Running another seed in between would bring out anything that survives a restart. The
    // comparison is exact, without tolerance.
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
}

TEST_F(PhysicsMotion, RaysAndOverlapsRespectDistanceLayersAndChanges) {
    AddScenery("Ground", {0, -1, 0}, {5000, 2, 40}).Object().SetLayer(9);
    SphereCollider& stone = AddScenery<SphereCollider>("Stone", {900, 5, 0}, Vec3(2));
    MeshCollider& roof = AddScenery<MeshCollider>("Roof", {900, 60, 0}, Vec3(4));
    roof.mesh = Strip(2);
    // The direction has length 3, yet distances come out in world units and not in multiples of
    // it.
    const Vec3 sky(900, 50, 0), down(0, -3, 0);

    // The mask leaves only layer 9, so the ray passes through the stone on its way.
    const auto ground = Physics::Raycast(sky, down, 1000, Physics::MaskOf(9));
    ASSERT_TRUE(ground);
    EXPECT_THAT(ground->point, IsNear(Vec3(900, 0, 0), 0.001f));
    EXPECT_EQ(ground->normal, Axis::Up);
    // Scaled by 2, the stone has a radius of 1 and its top at 6, and 50 - 6 = 44.
    EXPECT_NEAR(Physics::Raycast(sky, down).value().distance, 44, 0.02);
    EXPECT_EQ(Physics::Raycast(sky, -down).value().collider.Get(), &roof);
    EXPECT_FALSE(Physics::Raycast(sky, down, 43));
    // A ray that starts inside a collider does not hit it, so the ground below is found.
    EXPECT_NEAR(Physics::Raycast({900, 5, 0}, down).value().distance, 5, 0.001) << "from inside the stone";
    // The sphere reaches from -0.1 to 4.1 and so just into the ground at 0 and the stone at 4. The
    // box is given by its full size, spans 0.05 to 3.95 and misses both.
    EXPECT_EQ(Physics::OverlapSphere({900, 2, 0}, 2.1f).size(), 2u);
    EXPECT_TRUE(Physics::OverlapBox({900, 2, 0}, Vec3(3.9f)).empty());
    EXPECT_THAT(roof.WorldBounds().Size(), IsNear(Vec3(8, 0, 4), 0.001f));

    stone.Object().SetPosition({900, 15, 0});
    Step();
    EXPECT_NEAR(Physics::Raycast(sky, down).value().distance, 34, 0.02);
    stone.SetEnabled(false);
    // Disabling the stone counts at once, without a step in between, and the ray reaches the
    // ground.
    EXPECT_NEAR(Physics::Raycast(sky, down).value().distance, 50, 0.001);
}

}  // namespace
