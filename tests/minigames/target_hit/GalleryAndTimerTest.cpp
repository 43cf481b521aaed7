/*
 * Checks swiping through the weapons gallery and the timer of the mode with a target score. The
 * gallery is built from bare objects and driven by swipe events, with a second of waiting so that
 * each move can finish. The timer listens to the scores of the target-hit scene: points lower what
 * is still needed, meeting the target begins a new round, and running out of time leads back to
 * the first scene.
 */
#include "engine/input/Gestures.h"
#include "minigames/target_hit/RechargableTimerController.h"
#include "minigames/target_hit/UnlockableWeaponsGalleryController.h"
#include "tests/minigames/target_hit/BareTargetHit.h"

namespace TargetHit {

using Gallery = EngineTest;

TEST_F(Gallery, OnlyASidewaysSwipeWithAStandThatWayMovesOn) {
    auto& gallery = CreateObject("Gallery").AddComponent<UnlockableWeaponsGalleryController>();
    for (int i = 0; i < 3; ++i) {
        gallery.sections.push_back(CreateObject("Stand"));
        gallery.uiSections.push_back(CreateObject("Button"));
        gallery.infoSections.push_back(CreateObject("Info"));
    }
    gallery.OnShowGallery();
    const auto swipe = [&](SwipeDirection way) {
        gallery.Touch_On_Swipe({.swipe = way});
        StepSeconds(1);
        return gallery.curSection;
    };
    using enum SwipeDirection;
    EXPECT_EQ(swipe(Up), 0);
    EXPECT_EQ(swipe(Down), 0);
    EXPECT_EQ(swipe(Right), 0) << "there is none before the first";
    // A diagonal swipe counts by its sideways part, so UpLeft moves on just as Left does.
    EXPECT_EQ(swipe(UpLeft), 1);
    EXPECT_EQ(swipe(Left), 2);
    EXPECT_FALSE(gallery.infoSections[1]->ActiveSelf());
    EXPECT_TRUE(gallery.infoSections[2]->ActiveSelf());
    EXPECT_NEAR(gallery.uiSections[2]->LocalScale().x, 1.2f, 1e-3f);
    EXPECT_EQ(swipe(DownLeft), 2) << "there is none after the last";
    EXPECT_EQ(swipe(DownRight), 1);

    // No swipe counts while the stands are moving.
    gallery.Touch_On_Swipe({.swipe = Left});
    gallery.Touch_On_Swipe({.swipe = Left});
    StepSeconds(1);
    EXPECT_EQ(gallery.curSection, 2);
    gallery.OnCloseGallery();
    // From the last stand a swipe to the right would lead to 1, so an unchanged 2 shows that a
    // closed gallery no longer reacts.
    EXPECT_EQ(swipe(Right), 2);
}

using ScoreTarget = BareTargetHit;

TEST_F(ScoreTarget, TimeThatRunsOutGoesBackToTheFirstSceneOnlyOnceEveryKnifeIsStuck) {
    // Gives the timer a scene to return to, whose name the test can recognise.
    Scenes::Register("First", [] { CreateObject("Start"); });
    Open([] {
        auto& timer = CreateObject("Timer").AddComponent<RechargableTimerController>();
        timer.levelTime = 2;
        timer.targetScore = 20;
    });
    const auto timer = FindComponent<RechargableTimerController>();
    const Ref<ThrowObjectController> flying = Drop(9);
    // Without gravity or speed the knife hangs beside the rings and counts as flying for as long
    // as the test needs it.
    flying->Rb->useGravity = false;
    flying->Rb->velocity = Vec3(0);
    auto& list = const_cast<std::vector<Ref<ThrowObjectController>>&>(thrower->ThrowedList());
    list = {flying};

    game->OnScore(5, {});
    EXPECT_EQ(timer->curTarget, 15);
    StepSeconds(2.5);
    EXPECT_TRUE(timer->alertTriggered);
    EXPECT_NE(Scenes::ActiveName(), "First") << "a knife is still in the air";
    // Marked as stuck by hand, it removes the last reason to wait, and the scene may change within
    // three steps.
    flying->isTrigerred = true;
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "First");
}

TEST_F(ScoreTarget, MeetingTheTargetStartsTheTimeAfreshAndShedsTheKnives) {
    Open([] {
        auto& timer = CreateObject("Timer").AddComponent<RechargableTimerController>();
        timer.levelTime = 10;
        timer.targetScore = 6;
    });
    const auto timer = FindComponent<RechargableTimerController>();
    const Ref<ThrowObjectController> stuck = Drop(0);
    ASSERT_TRUE(StepUntilSettled(stuck));
    auto& list = const_cast<std::vector<Ref<ThrowObjectController>>&>(thrower->ThrowedList());
    list = {stuck};
    StepSeconds(4);
    EXPECT_EQ(timer->curTarget, 1) << "the bullseye counts its 5";
    // Four seconds have been waited, and about 0.3 more went into the drop. The tolerance covers
    // the exact moment of landing.
    EXPECT_NEAR(timer->curTime, 10 - 4 - 0.3f, 0.4f);

    // 6 - 5 = 1 was still needed, so this point meets the target. Both the target and the time are
    // full again before the next step.
    game->OnScore(1, {});
    EXPECT_EQ(timer->curTarget, 6);
    EXPECT_NEAR(timer->curTime, 10, 1e-4f);
    Step(2);
    EXPECT_TRUE(stuck->isFallen);
}

}  // namespace TargetHit
