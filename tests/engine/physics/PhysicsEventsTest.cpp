/*
 * Records which contact events physics reports, in which order and with what details. Witness
 * components write down the callbacks they receive, and Stage sets up a ball and a block whose
 * relation each table case arranges and later changes. The table runs one shared test that expects
 * the same list on both sides. The tests after it look into single collisions, long runs, fast
 * bodies and callbacks that interfere with the world.
 */
#include "tests/engine/physics/Props.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using Events = std::vector<std::string>;

// Notes the events that reach its object and keeps a copy of the latest collision for closer
// inspection. A test can hang its own action on the enter callbacks through onEnter; by default
// that does nothing.
class Witness : public Component {
public:
    Events events;
    std::optional<Collision> entered, stayed;
    std::function<void()> onEnter = [] {};

    void OnCollisionEnter(const Collision& collision) override {
        entered = collision;
        Note("hit");
        // Runs after the event is noted, so the record stands even if the action throws.
        onEnter();
    }
    void OnCollisionStay(const Collision& collision) override {
        stayed = collision;
        Note("rests");
    }
    void OnCollisionExit(const Collision&) override { Note("parts"); }
    void OnTriggerEnter(Collider&) override {
        Note("enter");
        onEnter();
    }
    void OnTriggerStay(Collider&) override { Note("stay"); }
    void OnTriggerExit(Collider&) override { Note("exit"); }

private:
    // Folds a run of equal stay events into one, since their number depends on how many physics
    // steps went by. Enter and exit events are kept each time, so a doubled one shows up as a
    // difference.
    void Note(const std::string& event) {
        const bool repeats = (event == "rests" || event == "stay") && !events.empty() && events.back() == event;
        if (!repeats) events.push_back(event);
    }
};

/// A weightless ball at the origin, and a block that just touches it from below.
struct Stage {
    // The members below are built from this one and from each other, so their order matters.
    PhysicsBody& body = AddBody("Ball", Vec3(0));
    SceneObject& ball = body.Object();
    Collider& sphere = *ball.GetComponent<Collider>();
    // The block hangs from an arm at the origin, so a case can also move it by turning its parent.
    BoxCollider& box = CreateObject("Arm").AddChild("Block", {0, -1, 0}).AddComponent<BoxCollider>();
    SceneObject& block = box.Object();

    Stage() { body.useGravity = false; }

    // Puts the block around the ball's centre, so that the two overlap from the start.
    void InsideTrigger() {
        box.isTrigger = true;
        block.SetPosition(Vec3(0));
    }
    // The wall is 0.02 thick. A body with a speed of 50 covers a whole unit in a physics step of
    // 0.02 s and could be before the wall in one step and behind it in the next.
    void ThinWallAhead(bool trigger) {
        box.isTrigger = trigger;
        box.size = {0.02f, 4, 4};
        block.SetPosition({7.3f, 0, 0});
    }
};

using Action = std::function<void(Stage&)>;

// setUp runs before the first frames and change between the two stretches, so a case may tell what
// happens at the start from what a later change brings.
struct Case {
    std::string name;
    Action setUp;
    Action change;
    Events expected;  // On both sides, over ten frames before the change and twenty after it.
};

void Nothing(Stage&) {}

// A pointer to a member function of Stage can be called with a Stage&, so it fits the same type as
// the lambdas.
const Action Triggered = &Stage::InsideTrigger;

// Some expectations follow from the numbers. In LeavesInItsFirstStep a speed of 90 moves the ball
// by 1.8 in one step, while it is clear of the block at 1, so no "stay" comes between. In
// SceneryTurnedIntoIt a quarter turn brings the block from (0, -1, 2) to (2, -1, 0), right under
// the ball. From 6 to 8.5 the ball passes the wall at 7.3: a kinematic body sweeps that way and
// triggers it, whereas a dynamic one is simply put down beyond it and hears nothing.
const Case kCases[] = {
    {"Resting", Nothing, Nothing, {"hit", "rests"}},
    {"LiftedOff", Nothing, [](Stage& s) { s.ball.SetPosition({0, 1, 0}); }, {"hit", "rests", "parts"}},
    {"PlacedAlongTheSurface", Nothing, [](Stage& s) { s.ball.SetPosition({0.3f, 0, 0.2f}); }, {"hit", "rests"}},
    {"SolidDisabled", Nothing, [](Stage& s) { s.box.SetEnabled(false); }, {"hit", "rests", "parts"}},
    {"LayerChanged", Nothing, [](Stage& s) { s.block.SetLayer(9); }, {"hit", "rests", "hit", "rests"}},
    {"MovedToIgnoredLayer",
     [](Stage&) { Physics::IgnoreLayerCollision(9, 0); },
     [](Stage& s) { s.block.SetLayer(9); },
     {"hit", "rests", "parts"}},
    {"DetectionOff", Nothing, [](Stage& s) { s.body.detectCollisions = false; }, {"hit", "rests", "parts"}},
    {"MadeKinematic", Nothing, [](Stage& s) { s.body.isKinematic = true; }, {"hit", "rests", "parts"}},
    {"MadeDynamic",
     [](Stage& s) { s.body.isKinematic = true; },
     [](Stage& s) { s.body.isKinematic = false; },
     {"hit", "rests"}},
    {"BodyRemoved", Nothing, [](Stage& s) { Destroy(s.body); }, {"hit", "rests", "parts"}},
    {"SolidMadeTrigger", Nothing, [](Stage& s) { s.InsideTrigger(); }, {"hit", "rests", "parts", "enter", "stay"}},
    {"SceneryTurnedIntoIt",
     [](Stage& s) { s.block.SetPosition({0, -1, 2}), s.ball.SetPosition({2, 0, 0}); },
     [](Stage& s) { s.block.Parent()->SetEulerAngles({0, 90, 0}); },
     {"hit", "rests"}},
    {"SceneryGrownIntoIt",
     [](Stage& s) { s.block.SetLocalScale(0.5f); },
     [](Stage& s) { s.block.SetLocalScale(1); },
     {"hit", "rests"}},
    {"InitialOverlap", Triggered, Nothing, {"enter", "stay"}},
    {"KinematicInTrigger", [](Stage& s) { s.InsideTrigger(), s.body.isKinematic = true; }, Nothing, {"enter", "stay"}},
    {"TwoTriggers", [](Stage& s) { s.InsideTrigger(), s.sphere.isTrigger = true; }, Nothing, {"enter", "stay"}},
    {"TriggerDisabled", Triggered, [](Stage& s) { s.box.SetEnabled(false); }, {"enter", "stay", "exit"}},
    {"TriggerUsedAgain",
     Triggered,
     [](Stage& s) { s.block.SetActive(false), s.block.SetActive(true); },
     {"enter", "stay", "exit", "enter", "stay"}},
    {"PlacedOutside", Triggered, [](Stage& s) { s.ball.SetPosition({2, 0, 0}); }, {"enter", "stay", "exit"}},
    {"PlacedWithin", Triggered, [](Stage& s) { s.ball.SetPosition({0.4f, 0, 0}); }, {"enter", "stay"}},
    {"KinematicSwitchedWithin", Triggered, [](Stage& s) { s.body.isKinematic = true; }, {"enter", "stay"}},
    {"BodyAddedWithin",
     [](Stage& s) { s.InsideTrigger(), Destroy(s.body), World::Current().Frame(0); },
     [](Stage& s) { s.ball.AddComponent<PhysicsBody>().isKinematic = true; },
     {"enter", "stay"}},
    {"LeavesInItsFirstStep", [](Stage& s) { s.InsideTrigger(), s.body.velocity.x = 90; }, Nothing, {"enter", "exit"}},
    {"FastThroughThinTrigger",
     [](Stage& s) { s.ThinWallAhead(true), s.sphere.Object().SetLocalScale(0.2f); },
     [](Stage& s) { s.body.velocity.x = 50; },
     {"enter", "exit"}},
    {"FastIntoThinWall",
     [](Stage& s) { s.ThinWallAhead(false), s.sphere.Object().SetLocalScale(0.2f); },
     [](Stage& s) { s.body.velocity.x = 50; },
     {"hit", "rests"}},
    {"KinematicGlidesThroughThinTrigger",
     [](Stage& s) { s.ThinWallAhead(true), s.body.isKinematic = true, s.ball.SetPosition({6, 0, 0}); },
     [](Stage& s) { s.ball.SetPosition({8.5f, 0, 0}); },
     {"enter", "exit"}},
    {"TeleportSkipsTheWay",
     [](Stage& s) { s.ThinWallAhead(true), s.ball.SetPosition({6, 0, 0}); },
     [](Stage& s) { s.ball.SetPosition({8.5f, 0, 0}); },
     {}},
    {"TimeStandsStill", [](Stage&) { Time::SetScale(0); }, Triggered, {}},
};

class PhysicsEventTable : public EngineTest, public testing::WithParamInterface<Case> {};

TEST_P(PhysicsEventTable, BothSidesHearTheSame) {
    Stage stage;
    // Both witnesses are in place before the set-up, so they also hear what it causes.
    const Witness& ball = stage.ball.AddComponent<Witness>();
    const Witness& block = stage.block.AddComponent<Witness>();
    GetParam().setUp(stage);
    Step(10);
    GetParam().change(stage);
    Step(20);
    EXPECT_THAT(ball.events, ElementsAreArray(GetParam().expected));
    EXPECT_THAT(block.events, ElementsAreArray(GetParam().expected));
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, PhysicsEventTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

using PhysicsEvents = EngineTest;

// The tower has a body on the parent and colliders on its children, so the parent hears the
// collision, and the collider tells which child it was.
TEST_F(PhysicsEvents, ACollisionNamesTheChildThatWasHitAndHowHard) {
    SceneObject& tower = CreateObject("Tower");
    tower.AddComponent<PhysicsBody>().isKinematic = true;
    tower.AddChild("Base").AddComponent<BoxCollider>();
    BoxCollider& top = tower.AddChild("Top", {0, 3, 0}).AddComponent<BoxCollider>();
    PhysicsBody& ball = AddBody("Ball", {-4, 3, 0});
    ball.useGravity = false;
    ball.velocity.x = 10;
    const Witness& onBall = ball.Object().AddComponent<Witness>();
    const Witness& onTower = tower.AddComponent<Witness>();
    // The gap of 3 between the surfaces is crossed in 0.3 s.
    StepSeconds(1);

    ASSERT_TRUE(onBall.entered && onTower.entered);
    EXPECT_EQ(onBall.entered->collider.Get(), &top);
    EXPECT_EQ(onBall.entered->object.Get(), &tower);
    EXPECT_EQ(onTower.entered->ownCollider.Get(), &top);
    EXPECT_EQ(onTower.entered->body.Get(), &ball);
    // Measured as the other body's velocity against one's own: the tower sees the ball come at
    // +10.
    EXPECT_NEAR(onTower.entered->relativeVelocity.x, 10, 0.01);
    // Normals point towards the one who is told, so the two sides get opposite signs.
    EXPECT_NEAR(onBall.entered->contacts.at(0).normal.x, -1, 0.01);
    EXPECT_NEAR(onTower.entered->contacts.at(0).normal.x, 1, 0.01);
    EXPECT_LT(glm::distance(onBall.entered->contacts[0].point, Vec3(-0.5f, 3, 0)), 0.1f);
}

TEST_F(PhysicsEvents, StayCarriesEveryContact) {
    const Witness& floor = AddFloor().Object().AddComponent<Witness>();
    AddBody<BoxCollider>("Crate", {0, 1, 0});
    StepSeconds(2);
    EXPECT_THAT(floor.events, ElementsAre("hit", "rests"));
    // A box lying flat touches the floor with its four corners, and all of them must be in the one
    // collision.
    EXPECT_EQ(floor.stayed->contacts.size(), 4u);
}

// Far from the origin floats are coarse, about 0.001 at 9000, and a contact that flickers would
// show as extra "parts" and "hit" entries.
TEST_F(PhysicsEvents, ACapsuleRunsFarOnAPlaneInOneContactAndLandsWhenPutDown) {
    AddScenery<PlaneCollider>("Floor", Vec3(0));
    PhysicsBody& runner = AddBody<CapsuleCollider>("Runner", {0, 0, 9000});
    runner.GetComponent<Collider>()->center.y = 1;
    runner.constraints = Freeze::Rotation;
    Witness& witness = runner.Object().AddComponent<Witness>();
    for (int frame = 0; frame < 300; ++frame) {
        // Set anew in each frame, which also clears the downward speed that gravity has added.
        runner.velocity = {0, 0, 18};
        Step();
    }
    runner.useGravity = false;
    runner.velocity = Vec3(0);
    // Without gravity the runner hovers at 0.2, which ends the contact, and touches the plane
    // again at 0.
    for (const float height : {0.2f, 0.f}) {
        runner.Object().SetPosition({0, height, 9200});
        Step(3);
    }
    EXPECT_THAT(witness.events, ElementsAre("hit", "rests", "parts", "hit", "rests"));
}

TEST_F(PhysicsEvents, AFastBoxMeetsAFlatMeshTrigger) {
    MeshCollider& sheet = AddScenery<MeshCollider>("Sheet", Vec3(0), Vec3(3));
    sheet.mesh = Strip(2);
    sheet.isTrigger = true;
    const Witness& witness = sheet.Object().AddComponent<Witness>();
    // Moves about one unit per step and is 0.2 high, so from 5.5 it passes from around 0.5 to
    // around -0.5 without being found in the sheet at the end of a step.
    PhysicsBody& knife = AddBody<BoxCollider>("Knife", {0.3f, 5.5f, 0});
    knife.Object().SetLocalScale(0.2f);
    knife.velocity.y = -50;
    Step(20);
    EXPECT_THAT(witness.events, ElementsAre("enter", "exit"));
}

TEST_F(PhysicsEvents, CallbacksMayDisableDestroyAndThrow) {
    Stage stage;
    stage.InsideTrigger();
    const Witness& block = stage.block.AddComponent<Witness>();
    // The first witness throws, and the second on the same ball must still get its turn.
    stage.ball.AddComponent<Witness>().onEnter = [] { throw std::runtime_error("oops"); };
    stage.ball.AddComponent<Witness>().onEnter = [&] {
        stage.ball.SetActive(false);
        Destroy(stage.ball);
        // Adds a body while events are being handed out, so the world's lists may grow under the
        // loop that does so.
        AddBody("Another", {9, 9, 9});
    };
    Step(5);
    // The ball is gone after the first event, and the block hears neither a "stay" nor an "exit"
    // for it.
    EXPECT_THAT(block.events, ElementsAre("enter"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("oops")));
}

}  // namespace
