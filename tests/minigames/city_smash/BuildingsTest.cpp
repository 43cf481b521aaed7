/*
 * Follows buildings and their mascots from the first hit to their removal from the run. Stand puts
 * a building into the run's list, and the tests then call Hit and step time, reading score, layer,
 * animator flags and whether objects still exist. The last test works on the mascot controller
 * alone.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/city_smash/AnimationConsts.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/CitySmashLayers.h"
#include "minigames/city_smash/DestroyableObjectBehaviour.h"
#include "minigames/city_smash/PinataMascotController.h"
#include "tests/minigames/city_smash/BareCity.h"

namespace CitySmash {
namespace {

using namespace AnimationConsts;

class CityBuildings : public BareCity {
protected:
    // The building is entered in the run's list by hand, which the later checks for an empty list
    // depend on. Two frames pass before a test may hit it.
    DestroyableObjectBehaviour& Stand(int storeys, bool withMascot) {
        DestroyableObjectBehaviour& building = AddBuilding(storeys, withMascot);
        std::vector<Ref<SceneObject>> floors;
        building.CollectChildren(&floors);
        run->Buildings.emplace_back(building.Object());
        Step(2);
        return building;
    }
};

TEST_F(CityBuildings, EachHitTakesAStoreyAndTheLastBlowsTheBuildingUp) {
    Open();
    DestroyableObjectBehaviour& building = Stand(3, true);
    // A Ref turns false once its object is destroyed, so it can be asked after the last hit, when
    // the plain reference `building` may no longer be used.
    Ref<DestroyableObjectBehaviour> alive = building;
    PinataMascotController& mascot = *building._pinataObject;
    Ref<SceneObject> mascotObject = mascot.Object();
    BallBehaviour& ball = AddBall();
    ASSERT_EQ(building.Blocks().size(), 3u) << "the mascot's renderer is no storey";

    Hit(building, ball);
    EXPECT_EQ(run->Score().Value(), 10);
    Step(2);
    // This hit comes two frames after the first, while the building still sinks, and scores
    // nothing. After 0.3 s the building has dropped by one storey, to y -1.
    Hit(building, ball);  // Still falling.
    EXPECT_EQ(run->Score().Value(), 10);
    StepSeconds(0.3);
    EXPECT_NEAR(building.Object().Position().y, -1, 1e-4);
    EXPECT_FALSE(mascot._pinataAnimator->GetBool(ANIMATION_Worried));

    Hit(building, ball);
    StepSeconds(0.3);
    EXPECT_EQ(building.Blocks().size(), 1u);
    EXPECT_EQ(building.Object().Layer(), Layer::LastFloor);
    EXPECT_TRUE(mascot._pinataAnimator->GetBool(ANIMATION_Worried));
    // With one storey left the mascot has already been detached, which lets it outlive the
    // building that the next hit destroys.
    EXPECT_FALSE(mascotObject->Parent());

    Hit(building, ball);
    // Three counted hits at 10 points each; the one during the fall is not among them.
    EXPECT_EQ(run->Score().Value(), 30);
    Step(2);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(mascotObject) << "flung, and set off a moment later";
    EXPECT_TRUE(mascotObject->Child(0).GetComponent<PhysicsBody>());
    StepSeconds(0.3);
    EXPECT_FALSE(mascotObject);
    EXPECT_TRUE(run->Buildings.empty());
}

TEST_F(CityBuildings, AMascotStandGoesAtTheFirstHitAndScoresOnce) {
    Open();
    DestroyableObjectBehaviour& stand = Stand(1, true);
    stand.isJustMascot = true;
    Ref<SceneObject> mascot = stand._pinataObject->Object();
    Hit(stand, AddBall());
    EXPECT_EQ(run->Score().Value(), 10);
    EXPECT_EQ(stand.Object().Layer(), Layer::LastFloor);
    StepSeconds(0.5);
    EXPECT_FALSE(mascot);
    EXPECT_TRUE(run->Buildings.empty());
}

TEST_F(CityBuildings, MascotHitTypesGoRoundAndOnlyThoseWithALaughLaugh) {
    Open();
    // One sound for three hit types: type 0 has a laugh, types 1 and 2 have none.
    run->_soundMascotLaughs = {"citysmash_fireworks_fireworkMascotExplosion01"};
    PinataMascotController& mascot = *Stand(2, true)._pinataObject;
    mascot.Activate();
    std::vector<int> types;
    for (int hit = 0; hit < 4; ++hit) {
        // The type is read before each hit, giving 0, 1, 2 and 0 again, so the loop leaves it at
        // 1. The hit with `true` below does not move it on.
        types.push_back(mascot.CurrentHitType());
        mascot.PinataHit(false);
    }
    EXPECT_EQ(types, (std::vector<int>{0, 1, 2, 0}));
    mascot.PinataHit(true);
    EXPECT_EQ(mascot.CurrentHitType(), 1);

    Animator& animator = *mascot._pinataAnimator;
    // Cleared first, so that a trigger set by the earlier hits cannot pass for a laugh.
    animator.ResetTrigger(ANIMATION_Celebrate);
    mascot.PlayerHitSFX(1);
    StepSeconds(0.9);
    EXPECT_FALSE(animator.IsTriggerSet(ANIMATION_Celebrate));
    mascot.PlayerHitSFX(0);
    StepSeconds(0.9);
    EXPECT_TRUE(animator.IsTriggerSet(ANIMATION_Celebrate));
}

}  // namespace
}  // namespace CitySmash
