/*
 * Exercises the figures around the target: the chef and his moods, the magnet that draws knives
 * in, and the goose that walks while the target is dragged. The chef is tested by himself, and the
 * other two in the opened scene, where they act on the thrower's list of knives and on the
 * target's movement. Results are read from animator values, flags on the knives and the sounds
 * that were played, after stepping the world just far enough for each change.
 */
#include "app/audio/AudioResources.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/target_hit/Characters.h"
#include "tests/minigames/target_hit/BareTargetHit.h"

namespace TargetHit {

using Characters = BareTargetHit;

TEST_F(Characters, TheChefTurnsAngryAMomentIntoAChallengeWaveAndCalmsAtOnce) {
    SceneObject& chefObject = CreateObject("Chef");
    auto& chef = chefObject.AddComponent<ChefController>();
    chef._chefAnimator = chefObject.AddComponent<Animator>();
    // 0.8 is the chef's own speed. A factor of 1.5 raises it to 1.2, and a calm throw has to bring
    // it back to 0.8.
    chef._chefAnimator->SetFloat(AnimationConsts::ANIMATION_Speed, 0.8f);
    chef._swearCloud = AddParticles(chefObject, "Cloud", {.playOnEnable = false});
    Step();
    const Animator& animator = *chef._chefAnimator;

    chef.Throw(true, false, 1);
    EXPECT_TRUE(animator.GetBool(AnimationConsts::ANIMATION_Throwing));
    chef.Throw(true, true, 1.5f);
    // The anger sets in between 0.9 and 0.9 + 0.2 = 1.1 seconds after the challenge throw, not on
    // the call itself.
    StepSeconds(0.9);
    EXPECT_FALSE(animator.GetBool(AnimationConsts::ANIMATION_Reverse));
    StepSeconds(0.2);
    EXPECT_TRUE(animator.GetBool(AnimationConsts::ANIMATION_Reverse));
    EXPECT_NEAR(animator.GetFloat(AnimationConsts::ANIMATION_Speed), 1.2f, 1e-5f);
    EXPECT_TRUE(chef._swearCloud->IsPlaying());

    // No step follows before the checks, so calming down has to happen within the call.
    chef.Throw(true, false, 1);
    EXPECT_FALSE(animator.GetBool(AnimationConsts::ANIMATION_Reverse));
    EXPECT_NEAR(animator.GetFloat(AnimationConsts::ANIMATION_Speed), 0.8f, 1e-5f);
    EXPECT_FALSE(chef._swearCloud->IsPlaying());
    chef.Throw(false, false, 1);
    EXPECT_FALSE(animator.GetBool(AnimationConsts::ANIMATION_Throwing));
}

TEST_F(Characters, TheMagnetCatchesOnlyKnivesAboveItAndInReachAndEachOnce) {
    Open();
    auto& magnet = CreateObject("Magnet", {0, RingHeight + 1, 0}).AddComponent<MagnetController>();
    Step();
    EXPECT_FALSE(magnet.Enabled()) << "it waits for invulnerability";
    const struct {
        Vec3 at;
        // In turn: above the magnet and near, below it though just as near, and above it but 60
        // away.
        bool pulled;
    } cases[] = {{{3, RingHeight + 8, 10}, true}, {{3, RingHeight - 1, 10}, false}, {{0, RingHeight + 8, 60}, false}};
    std::vector<Ref<ThrowObjectController>> knives;
    for (const auto& knifeCase : cases) {
        ThrowObjectController& knife = Instantiate(*knifeTemplate, knifeCase.at, NoRotation);
        knife.Rb->isKinematic = false;
        // Without gravity a knife keeps its height, so one below the magnet is there because it
        // was put there and not because it fell.
        knife.Rb->useGravity = false;
        knives.push_back(knife);
    }
    // The knives were not thrown by the controller, so they are put into its list by hand for the
    // magnet to find.
    auto& list = const_cast<std::vector<Ref<ThrowObjectController>>&>(thrower->ThrowedList());
    list = knives;
    magnet.SetActive(true);
    Step();
    for (std::size_t i = 0; i < knives.size(); ++i) EXPECT_EQ(knives[i]->IsPulled, cases[i].pulled) << i;
    // Drawn in, it drops onto the bullseye below the magnet.
    knives[0]->Rb->useGravity = true;
    ASSERT_TRUE(StepUntilSettled(knives[0]));
    EXPECT_TRUE(knives[0]->isTrigerred);
    EXPECT_EQ(game->curScore, 5);
}

TEST_F(Characters, TheGooseShufflesWhileTheTargetIsDraggedAndFallsSilentWhenItStops) {
    // The sound names have to be known before the manager is set up and plays one.
    RegisterAudioResources();
    Open([&] {
        auto& sounds = CreateObject("Sound").AddComponent<Audio::SoundManager>();
        sounds.Init();
        game->soundManager = sounds;
        game->_soundGooseShuffle = SoundsEnum::shared_goose_gooseShuffle;
        auto& goose = target->AddComponent<TargetHitContestantController>();
        goose._movementScript = target->GetComponent<Target::Movement>();
        game->_contestantController = goose;
    });
    const auto goose = target->GetComponent<TargetHitContestantController>();
    game->EnableSceneObjects();
    // Counts the shuffle sounds since the last call, because taking the played sounds also empties
    // their list.
    const auto shuffles = [] {
        return std::ranges::count(World::Use<AudioSystem>().TakePlayed(), SoundsEnum::shared_goose_gooseShuffle);
    };
    const auto mover = target->GetComponent<Target::Movement>();
    // The source is missing as long as nothing loops, so it is tested before it is asked whether
    // it plays.
    const auto walking = [&] {
        const auto source = game->soundManager->GetPlayingLoopedAudioSource(game->_soundGooseShuffle.GetValue());
        return source && source->IsPlaying();
    };
    // Discards what was played during the setup, so that the later count covers the drag alone.
    shuffles();
    // The steps start on the frame that the average drag speed first passes the threshold.
    Input::PressFinger({200, 300});
    Step();
    bool dragged = false;
    for (int frame = 1; frame <= 10; ++frame) {
        Input::MoveFinger({200.f + 8 * frame, 300});
        Step();
        // Stays true once the threshold has been passed, because the steps must not stop and start
        // again within one drag.
        dragged = dragged || std::abs(mover->averageVelocity) > goose->_animThreshold;
        EXPECT_EQ(walking(), dragged) << "frame " << frame << " of the drag";
    }
    EXPECT_TRUE(goose->_isShuffle);
    EXPECT_EQ(shuffles(), 1) << "one looping sound, not one a frame";
    // The mover sets its average to 0 on the frame after the finger lifts, and the steps fall silent on that frame.
    Input::ReleaseFinger();
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(goose->_isShuffle, mover->averageVelocity != 0) << "frame " << frame << " after the release";
        EXPECT_EQ(walking(), mover->averageVelocity != 0) << "frame " << frame << " after the release";
    }
    EXPECT_EQ(mover->averageVelocity, 0);

    game->DisableSceneObjects();
    EXPECT_TRUE(goose->_gameEnd) << "a pause ends the walk";
}

}  // namespace TargetHit
