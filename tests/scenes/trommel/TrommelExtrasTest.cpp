/*
 * Builds jets, bonus controllers, a dirt herd and alternative nozzle controls by hand and checks
 * their effect on physics bodies, game time and the nozzle. StartQuiet leaves the first wave
 * broken, the water off and a long rest ahead, so a test places its own stones or shortens the
 * rest to call a wave. A part gets its object, its templates or settings, and then goes through
 * Wired where it needs the root container, before steps run it. Time's scale and
 * NozzleBase::posPercent are shared by everything in the process, so values set through them
 * outlast the object that set them.
 */
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/SceneWiring.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/trommel/boosters/BonusControllers.h"
#include "minigames/trommel/controls/NozzleControls.h"
#include "minigames/trommel/nozzle/DropJets.h"
#include "minigames/trommel/prototypes/ChunkSequences.h"
#include "minigames/trommel/prototypes/Dirt.h"
#include "minigames/trommel/prototypes/WaterJetController.h"
#include "scenes/Colliders.h"
#include "tests/scenes/trommel/TrommelPlaythrough.h"
#include "ui/widgets/SimpleTemplatePool.h"

namespace TrommelGame {

/// The parts that the scene does not use, each made on its own in a quiet drum.
class TrommelExtras : public TrommelPlaythrough {
protected:
    void SetUp() override { StartQuiet(); }

    // Passes an object assembled by hand to the root container and returns its component of type
    // T. The component must already be on the object, because the result of the lookup is
    // dereferenced unchecked.
    template <class T>
    static T& Wired(SceneObject& object) {
        FindRootContainer()->Appropriate(object);
        return *object.GetComponent<T>();
    }

    // Copies the first stone kind of the wave settings and disables its component, since a running
    // stone that no wave owns would break at its next step. Damage still reaches it, so its health
    // can be read after a blow.
    static StoneBase& StillStone(Vec3 position) {
        SceneObject& copy =
            FindRootContainer()->Instantiate(*Waves()._genSettings->Stones.front(), nullptr, position, NoRotation);
        copy.GetComponent<StoneBase>()->SetEnabled(false);
        return *copy.GetComponent<StoneBase>();
    }
};

TEST_F(TrommelExtras, AlignedDropsFollowTheStreamAndSplashOnStones) {
    SceneObject& drop = CreateTemplate("Drop");
    AddSphereCollider(drop, 0.3f).isTrigger = true;
    AddKinematicBody(drop);
    auto& dropKind = drop.AddComponent<JetAlignedDrop>();
    SceneObject& jetObject = CreateObject("AlignedJet", {0, -6.7f, 1});
    auto& jet = jetObject.AddComponent<JetAligned>();
    jet.waterDropPoolTemplate = dropKind;
    Wired<JetAligned>(jetObject);
    Step();

    jet.SpawnDrop(0.12f);
    const Ref<JetAlignedDrop> second = jet.LastSpawned();
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(second->Object().Position().z, jetObject.Position().z - jet.dropLen);

    StoneBase& stone = StillStone({0, -6.7f, 8});
    jet.SetEnabled(true);
    StepSeconds(1);
    EXPECT_EQ(stone.HealthCurrent(), stone.HealthMax());  // Drops only splash.
    // The stone's centre is at z 8, so a live drop at 8 or beyond would have flown through it.
    for (const auto& live : FindComponents<JetAlignedDrop>()) EXPECT_LT(live->Object().Position().z, 8);
    jet.SetEnabled(false);
    StepSeconds(3.1);
    EXPECT_TRUE(FindComponents<JetAlignedDrop>().empty());
}

TEST_F(TrommelExtras, TheBallisticJetThrowsOnTargetAtItsPace) {
    SceneObject& ball = CreateTemplate("Ball");
    ball.AddComponent<PhysicsBody>();
    SceneObject& jetObject = CreateObject("BallisticJet", {0, 3, 0});
    auto& jet = jetObject.AddComponent<JetDefault>();
    jet.spawnObjects = {ball};
    Wired<JetDefault>(jetObject);
    jet.SetEnabled(true);
    Step(6);
    int balls = 0;
    // Counts thrown copies by name among the root objects. The template carries the same name but
    // is not among them, or the last count below could not be 0.
    for (const auto& object : Scenes::Roots()) balls += object->Name() == "Ball";
    EXPECT_GE(balls, 2);
    EXPECT_LE(balls, 4);
    EXPECT_NEAR(jet.CraneDir().z, 0.99, 0.05);
    StepSeconds(0.7);
    jet.SetEnabled(false);
    StepSeconds(0.7);
    balls = 0;
    for (const auto& object : Scenes::Roots()) balls += object->Name() == "Ball";
    EXPECT_EQ(balls, 0);
}

TEST_F(TrommelExtras, TheForceWaveControllerSweepsInAndHitsTheRestAtItsEnd) {
    // StartQuiet set a rest of 1000 seconds, so the rest is shortened and begun anew to bring the
    // next wave within the 3 seconds allowed.
    Waves()._restTime = 0.1f;
    Waves().Rest();
    ASSERT_TRUE(StepUntil([] { return Waves().CurrentChunk().Value() && !Stones().empty(); }, 3));
    for (const auto& item : Waves().CurrentChunk().Value()->items) item->Run();
    Step();
    const auto stones = Waves().CurrentChunk().Value()->GetAliveStones();
    ASSERT_GE(stones.size(), 2u);
    // One stone lies at z 5, within reach of the front, and the others at 25, far beyond it, so
    // that each way of breaking is seen apart.
    stones[0]->GetComponent<PhysicsBody>()->SetPosition({0, -6.7f, 5});
    for (size_t i = 1; i < stones.size(); ++i) stones[i]->GetComponent<PhysicsBody>()->SetPosition({0, -6.7f, 25});
    Step();

    auto& wave =
        Wired<BonusControllerForceWave>(CreateObject("Wave").AddComponent<BonusControllerForceWave>().Object());
    wave.durationTime = 3;
    Time::SetScale(0.25f);  // The front moves in game time, and the end comes in real time.
    StepSeconds(2.5);
    // At 10 units per game second, 2.5 real seconds at quarter speed give 6.25 units: past the
    // stone at 5, well short of those at 25.
    EXPECT_NEAR(wave.DistancePassed(), 10 * 2.5 * 0.25, 0.5);
    // A broken stone is gone with its path at once.
    EXPECT_FALSE(stones[0]);
    ASSERT_TRUE(stones[1]);
    EXPECT_EQ(stones[1]->StoneState().Value(), StoneBase::State::Solid);
    // Now 3.1 real seconds have gone, more than the duration of 3. The front would have come only
    // about 7.75 units, so it is the end of the wave that breaks the stone at 25.
    StepSeconds(0.6);
    EXPECT_FALSE(wave.IsActivated());
    EXPECT_FALSE(stones[1]);
    EXPECT_TRUE(Waves().IsPaused());
    Time::SetScale(1);
}

TEST_F(TrommelExtras, TheBombAndTheSlowBonusesActAndPutTimeBack) {
    StoneBase& centre = StillStone({0, -6.7f, 10});
    StoneBase& rim = StillStone({0, -6.7f, 15});
    auto& bomb = CreateObject("Bomb", {0, -6.7f, 10}).AddComponent<BonusControllerBomb>();
    bomb.healthDamage = 80;
    Wired<BonusControllerBomb>(bomb.Object());
    Step(2);
    // The bomb's damage grows with distance: the stone at its centre keeps all 100, while the one
    // 5 units away loses the full 80 and is left with 20.
    EXPECT_FLOAT_EQ(centre.HealthCurrent(), 100);
    EXPECT_FLOAT_EQ(rim.HealthCurrent(), 20);
    EXPECT_FALSE(FindObject("Bomb"));

    // A damage set by hand makes the return visible: the bonus multiplies it by five, 150 to 750,
    // and must bring back 150 itself.
    Nozzle().SetJetsDamage(150);
    auto& slow = CreateObject("Slow").AddComponent<BonusTimeSlow>();
    Wired<BonusTimeSlow>(slow.Object());
    Step(3);
    EXPECT_FLOAT_EQ(Nozzle().JetsDamage(), 750);
    EXPECT_LT(Time::Scale(), 1);
    // Destroying the object is what ends the bonus here, so the scale, the physics step and the
    // damage must all be restored by its teardown.
    FindRootContainer()->Destroy(slow.Object());
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);
    EXPECT_FLOAT_EQ(Nozzle().JetsDamage(), 150);
}

TEST_F(TrommelExtras, ThePrototypeJetIsHeldToANarrowArcWhileBlocked) {
    SceneObject& jetObject = CreateObject("PrototypeJet", {0, 0, 0});
    auto& jet = jetObject.AddComponent<WaterJetController>();
    jet.rotatedStartAngle = 10;
    jet.spawnPoint = jetObject.AddChild("Spout");
    SceneObject& ball = CreateTemplate("Drop");
    ball.AddComponent<PhysicsBody>();
    jet.spawnObjects = {ball};
    Wired<WaterJetController>(jetObject);
    Step();

    jet.BlockJet(true, 2);
    // The arc is 5 degrees to each side of rotatedStartAngle, so a start at 10 gives 5 to 15.
    // Sixty frames of MoveRight then stop at 15.
    EXPECT_NEAR(jet.BlockedLimits().x, 5, 0.01);
    EXPECT_NEAR(jet.BlockedLimits().y, 15, 0.01);
    for (int frame = 0; frame < 60; ++frame) {
        jet.MoveRight();
        Step();
    }
    EXPECT_NEAR(jetObject.EulerAngles().z, 15, 0.01);
    int drops = 0;
    for (const auto& object : Scenes::Roots()) drops += object->Name() == "Drop";
    EXPECT_EQ(drops, 0);
    // The block was asked for 2 seconds, and the frames stepped above count towards it, so 1.1
    // more are enough to end it.
    StepSeconds(1.1);
    EXPECT_FALSE(jet.IsBlocked());

    // The keys are out of order on purpose. The entry with the highest key not above the tokens
    // wins, so 120 gives the one at 100 and 50 matches its own key; -5, below them all, still gets
    // the entry at 0.
    ChunkSequences sequences{.chunkSequences = {{0, {"calm"}}, {100, {"storm"}}, {50, {"busy"}}}};
    for (const auto& [tokens, sequence] : {std::pair{120, "storm"}, {50, "busy"}, {-5, "calm"}})
        EXPECT_EQ(sequences.GetSequence(tokens), sequence) << tokens;
    EXPECT_EQ(ChunkSequences().GetSequence(10), "");
}

TEST_F(TrommelExtras, DirtKeepsItsPaceAlongTheDrum) {
    auto& herd = CreateObject("Dirt").AddComponent<DirtController>();
    herd.moveFactor = 2;
    herd.speed = 4;
    SceneObject& dirt = CreateObject("Clod", {0, 0, 20});
    // The tag and the body are all that make this object a piece for the herd. Gravity is off so
    // that it does not disturb the speeds measured.
    dirt.SetTag(DirtController::DirtTag);
    auto& body = dirt.AddComponent<PhysicsBody>();
    body.useGravity = false;
    Step(3);
    EXPECT_GT(glm::dot(body.velocity, -Axis::Forward), 1);  // A piece at rest is pushed back.
    body.velocity = -Axis::Forward * 12.f;
    Step(3);
    EXPECT_LT(glm::dot(body.velocity, -Axis::Forward), 11);  // One beyond twice the pace is held.
}

TEST_F(TrommelExtras, TheOtherControlsTurnTheNozzleTheirWays) {
    // Straight down gives atan2(0, 1), a roll of 0, and a nozzle pointing along +x gives 90.
    const auto roll = [] {
        const Vec3 down = -Nozzle().Object().Up();
        return Degrees(std::atan2(down.x, -down.y));
    };
    auto& buttons = CreateObject("Buttons").AddComponent<TrommelUI2SidedControls>();
    Step();
    buttons.LeftButtonDown();
    buttons.RightButtonDown();
    const float still = roll();
    Step(10);
    EXPECT_FLOAT_EQ(roll(), still);
    buttons.LeftButtonUp();  // The held button turns again, from the slow start.
    Step();
    const float start = roll();
    Step(2);
    EXPECT_GT(roll(), start);
    EXPECT_LT(roll() - start, 4);
    buttons.RightButtonUp();

    CreateObject("ArcOrigin").AddComponent<TrommelUIArcControlsOrigin>();
    auto& arc = Wired<TrommelUIArcControls>(CreateObject("Arc").AddComponent<TrommelUIArcControls>().Object());
    // Makes a unit direction the given number of degrees past -15, where the arc begins. The arc
    // is 30 degrees wide, so 20 past its start is 2/3 of the way.
    const auto past = [](float degrees) {
        const float a = Radians(-15 + degrees);
        return Vec2(std::cos(a), std::sin(a));
    };
    EXPECT_FALSE(arc.Control(past(20)));
    EXPECT_NEAR(*NozzleBase::posPercent, 2.f / 3, 1e-4);
    // Control returns true when the direction lies outside the arc, and the position is then held
    // at the nearer end: 10 degrees before the start gives 0, and 40 past it gives 1.
    EXPECT_TRUE(arc.Control(past(-10)));
    EXPECT_FLOAT_EQ(*NozzleBase::posPercent, 0);
    EXPECT_TRUE(arc.Control(past(40)));
    EXPECT_FLOAT_EQ(*NozzleBase::posPercent, 1);
}

}  // namespace TrommelGame
