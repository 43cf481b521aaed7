/*
 * Drops knives onto the rings and follows what a hit, a miss, a flip or a pause does to the game.
 * A contact is registered with the collision coordinator, which sticks the knife to a ring and
 * lets the game add the score, while a miss breaks the outermost ring still standing and ends the
 * game with the last one. Knives from Drop are unknown to the thrower, so tests that need them
 * counted, flipped or frozen put them into its list themselves. The game-over flag is shared by
 * the whole class of games and not held by one scene.
 */
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/storage/StoredSettings.h"
#include "tests/minigames/target_hit/BareTargetHit.h"

namespace TargetHit {

using Hits = BareTargetHit;

TEST_F(Hits, AKnifeSticksInTheRingThatItLandsOnAndScoresThatRing) {
    Open();
    std::vector<int> scored;
    const Subscription listen = GameController::OnScored->Subscribe([&](int score) { scored.push_back(score); });
    // The rings end at 1, 2 and 3, so the distances lie near both sides of each border, and some
    // are negative to cover the other half.
    const struct {
        float x;
        int score;
    } cases[] = {{0.4f, 5}, {-0.9f, 5}, {1.1f, 3}, {-1.9f, 3}, {2.1f, 1}, {2.9f, 1}};
    for (const auto& [x, score] : cases) {
        const int before = game->curScore;
        const Ref<ThrowObjectController> knife = Drop(x);
        ASSERT_TRUE(StepUntilSettled(knife));
        ASSERT_TRUE(knife->isTrigerred) << "at " << x;
        EXPECT_EQ(game->curScore - before, score) << "at " << x;
        // A stuck knife becomes a child of the ring's visible part, so it moves and disappears
        // with that ring.
        EXPECT_EQ(knife->Object().Parent(), model->Parts()[score == 5 ? 0 : score == 3 ? 1 : 2]->RenderPart()) << x;
        EXPECT_TRUE(knife->Rb->isKinematic);
    }
    EXPECT_EQ(scored, (std::vector<int>{5, 5, 3, 3, 1, 1}));
}

TEST_F(Hits, OfTwoContactsInOneStepOnlyTheFirstMakesAHit) {
    Open();
    ThrowObjectController& first = Drop(0);
    ThrowObjectController& second = Drop(2.5f);
    // Held still, the knives cannot touch a ring by themselves, so the coordinator sees just the
    // contacts registered here.
    first.Rb->isKinematic = second.Rb->isKinematic = true;
    auto& coordinator = *flipper->GetComponent<CollisionCoordinator>();
    coordinator.RegisterCollision(first, model->Parts()[0]);
    coordinator.RegisterCollision(second, model->Parts()[2]);
    ASSERT_TRUE(StepUntil([&] { return coordinator.frameCollisions.empty(); }, 0.1));
    EXPECT_TRUE(first.isTrigerred);
    // The second contact is dropped and not kept for a later step, for the queue is already empty.
    EXPECT_FALSE(second.isTrigerred);
    EXPECT_EQ(game->curScore, 5);
    // A knife already stuck ignores another contact.
    coordinator.RegisterCollision(first, model->Parts()[2]);
    ASSERT_TRUE(StepUntil([&] { return coordinator.frameCollisions.empty(); }, 0.1));
    EXPECT_EQ(game->curScore, 5);
}

TEST_F(Hits, ASpecialKnifeRaisesTheBonusInTheStarredRingAndClearsItElsewhere) {
    Open();
    const struct {
        float x;
        bool rare;
        int levelBefore, levelAfter, points;
    } cases[] = {
        {0, true, 0, 1, 6},                           // bullseye 5 + the new level
        {0, false, 2, 2, 7},                          // an ordinary knife leaves the level
        {1.5f, true, 3, 0, 3},                        // a special one in another ring clears it
        {2.5f, false, 3, 3, 4}, {0, true, 5, 5, 10},  // six in a row: the sixth adds 5 + 5, and the level stays at 5
    };
    for (const auto& [x, rare, levelBefore, levelAfter, points] : cases) {
        // The level is set by hand, so each row stands alone. The points are the ring's value plus
        // the level after the hit: an outer ring at level 3 gives 1 + 3 = 4, while a cleared level
        // adds nothing to the 3 of the middle ring.
        game->multiplyMode = levelBefore;
        const int before = game->curScore;
        const Ref<ThrowObjectController> knife = Drop(x, rare);
        ASSERT_TRUE(StepUntilSettled(knife));
        EXPECT_EQ(game->multiplyMode, levelAfter) << x << (rare ? " special" : "");
        EXPECT_EQ(game->curScore - before, points) << x << (rare ? " special" : "");
    }
}

TEST_F(Hits, AHitAfterTheGameIsOverBouncesTheRingButScoresNothing) {
    Open();
    GameController::isGameOver = true;
    const Ref<ThrowObjectController> knife = Drop(0.5f);
    ASSERT_TRUE(StepUntilSettled(knife));
    EXPECT_TRUE(knife->isTrigerred);
    // The ring still answers the hit, so the bounce does not depend on the score being counted.
    EXPECT_TRUE(model->Parts()[0]->isBouncing);
    EXPECT_EQ(game->curScore, 0);
}

TEST_F(Hits, EachMissBreaksTheOuterRingAndTheLastEndsTheGame) {
    Open();
    StoredSettings::SetInt(GameController::PlayerPrefs_PlayedCount, 7);
    const Ref<ThrowObjectController> stuck = Drop(0);
    ASSERT_TRUE(StepUntilSettled(stuck));
    // An unusual speed, so that the return to 1 at the miss can be seen.
    Time::SetScale(1.3f);

    game->OnMiss();
    EXPECT_EQ(model->ActiveParts(), 2);
    EXPECT_EQ(Time::Scale(), 1);
    StepSeconds(0.5);
    EXPECT_FALSE(stuck) << "the knives stuck in the target go with the ring";
    EXPECT_FALSE(model->Parts()[2]->RenderPart()->ActiveSelf());
    EXPECT_FALSE(model->Parts()[2]->Object().ActiveInHierarchy());
    EXPECT_TRUE(model->Parts()[1]->RenderPart()->ActiveSelf());

    game->OnMiss();
    EXPECT_FALSE(*GameController::isGameOver);
    // The third miss takes the last of the three rings, and only then is the game over.
    game->OnMiss();
    EXPECT_EQ(model->ActiveParts(), 0);
    EXPECT_TRUE(*GameController::isGameOver);
    EXPECT_EQ(StoredSettings::GetInt(GameController::PlayerPrefs_PlayedCount), 1);
    // The default of -1 tells a stored 0 from an entry that was never written.
    EXPECT_EQ(StoredSettings::GetInt(GameController::PlayerPrefs_Coins, -1), 0);

    // Lets the last ring finish breaking before the rings are put back, all of them at their first
    // height.
    StepSeconds(0.5);
    model->ResetTubesAndColliders();
    EXPECT_EQ(model->ActiveParts(), 3);
    for (const auto& part : model->Parts()) {
        EXPECT_TRUE(part->Object().ActiveInHierarchy());
        EXPECT_NEAR(part->RenderPart()->Position().y, RingHeight, 1e-4f);
    }
}

TEST_F(Hits, AKnifeThatFallsPastTheLastRingEndsTheGameBeforeTheMissIsCounted) {
    Open();
    game->OnMiss();
    game->OnMiss();
    // Two misses have left one ring, and 6 lies well outside its radius, so this knife is certain
    // to fall past.
    const Ref<ThrowObjectController> knife = Drop(6);
    ASSERT_TRUE(StepUntilSettled(knife));
    EXPECT_TRUE(knife->isKilled);
    EXPECT_TRUE(*GameController::isGameOver);
    EXPECT_EQ(model->ActiveParts(), 0) << "the miss was still handled";
}

TEST_F(Hits, OverlappingShakesOfTwoMissesLeaveTheCameraWhereItWas) {
    Open();
    const Vec3 camera = model->GetCamera()->Object().Position();
    const Ref<ThrowObjectController> first = Drop(7);
    StepSeconds(0.2);
    // Dropped 0.2 seconds after the first, so its shake begins while the other still runs. If it
    // took the shaken position as the one to return to, the camera would end up displaced.
    const Ref<ThrowObjectController> second = Drop(-7);
    ASSERT_TRUE(StepUntil([&] { return model->ActiveParts() == 1; }, 5));
    EXPECT_GT(glm::length(model->GetCamera()->Object().Position() - camera), 0.01f) << "it shakes";
    StepSeconds(1);
    EXPECT_LT(glm::length(model->GetCamera()->Object().Position() - camera), 1e-4f);
}

TEST_F(Hits, DraggingAcrossTheScreenMovesTheTargetAlongItsRailAndNoFurther) {
    Open();
    game->EnableSceneObjects();
    const float rail = model->RailLength();
    // With a rail of almost no length the expected positions below would hold without any
    // movement.
    ASSERT_GT(rail, 1);
    Input::PressFinger({100, 300});
    Step();
    Input::MoveFinger({100 + Screen::Width * 0.25f, 300});
    Step();
    // A quarter of the screen's width moves the target by a quarter of the rail, times 1.1.
    EXPECT_NEAR(target->Position().x, 0.25f * rail * 1.1f, 1e-3f);
    // The rest of the screen would carry the target past the end of the rail, so it has to stop at
    // the maximum.
    Input::MoveFinger({Screen::Width, 300});
    Step();
    EXPECT_NEAR(target->Position().x, model->MaxTargetPos(), 1e-4f);
    Input::ReleaseFinger();
    Step(2);
    EXPECT_FALSE(target->GetComponent<Target::Movement>()->drag);
}

TEST_F(Hits, AFlipWaitsForTheKnivesInTheAirAndShedsTheStuckOnes) {
    Open([&] { flipper->_clipLength = 0.9f; });
    const Ref<ThrowObjectController> stuck = Drop(0.5f);
    ASSERT_TRUE(StepUntilSettled(stuck));
    const Ref<ThrowObjectController> flying = Drop(1.5f);
    // The throw controller counts only what it threw.
    auto& list = const_cast<std::vector<Ref<ThrowObjectController>>&>(thrower->ThrowedList());
    list = {stuck, flying};
    flipper->PrepareForFlip();
    Step();
    // The flip has been asked for but may not begin while a knife from the list is still in the
    // air.
    EXPECT_FALSE(flipper->IsFlipping());
    ASSERT_TRUE(StepUntilSettled(flying));
    Step();
    EXPECT_TRUE(flipper->IsFlipping());
    // After 0.85 seconds both knives have been shed, and after 1.55 in all the flip is over.
    StepSeconds(0.5 + 0.3 + 0.05);
    EXPECT_TRUE(stuck->isFallen);
    EXPECT_TRUE(flying->isFallen);
    StepSeconds(0.7);
    EXPECT_FALSE(flipper->IsFlipping());
}

TEST_F(Hits, ShedKnivesStickInTheGroundUntilTheirCountIsSpent) {
    Open([] { CreateObject("Ground").AddComponent<PlaneCollider>(); });
    // Only one fallen knife may stay in the ground, so the second has to vanish on landing.
    game->maxFallenCount = 1;
    std::vector<Ref<ThrowObjectController>> knives;
    // One at a time: of two that meet the rings in one step, only one would stick.
    for (const float x : {0.3f, -0.3f}) {
        knives.push_back(Drop(x));
        ASSERT_TRUE(StepUntilSettled(knives.back()));
        ASSERT_TRUE(knives.back()->isTrigerred);
    }
    for (const auto& knife : knives) knife->OnFall();
    const auto landed = [&] {
        // A knife has landed when it is gone or has lost its body, which is what sticking in the
        // ground does. The first test has to come first, since a destroyed knife has no body to
        // ask for.
        return std::ranges::count_if(knives, [](const auto& knife) { return !knife || !knife->Rb; });
    };
    ASSERT_TRUE(StepUntil([&] { return landed() == 2; }, 1));
    Step(3);
    EXPECT_EQ(game->maxFallenCount, 0);
    EXPECT_EQ(std::ranges::count_if(knives, [](const auto& knife) { return bool(knife); }), 1)
        << "one sticks, and the other goes at once";
    // Even the one that stuck is removed after a while.
    StepSeconds(1.5);
    EXPECT_FALSE(knives[0]);
    EXPECT_FALSE(knives[1]);
}

TEST_F(Hits, APausedKnifeHangsInTheAirAndFliesOnAfterwards) {
    Open();
    ThrowObjectController& knife = Drop(8);
    auto& list = const_cast<std::vector<Ref<ThrowObjectController>>&>(thrower->ThrowedList());
    // Disabling the thrower freezes the knives in its list, so this one has to be in it.
    list = {knife};
    knife.Rb->velocity = {1, 3, -2};
    thrower->SetEnabled(false);
    const Vec3 at = knife.Object().Position();
    StepSeconds(1);
    EXPECT_NEAR(glm::length(knife.Object().Position() - at), 0, 1e-3f);
    thrower->SetEnabled(false);  // Freezing twice keeps the first velocity.
    thrower->SetEnabled(true);
    // The velocity comes back exactly as it was before the pause, with nothing lost or added by
    // the second in the air.
    EXPECT_EQ(knife.Rb->velocity, Vec3(1, 3, -2));
    EXPECT_TRUE(knife.Rb->useGravity);
}

}  // namespace TargetHit
