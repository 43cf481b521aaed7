/*
 * Plays sounds through a real sound manager and checks three things: what the audio system
 * recorded, which sources sit on the manager's object, and the gain and pitch of its mixer groups.
 * SoundFixture has registered the sounds and run Init before a test body starts. The tests move
 * time on by stepping frames.
 */
#include "engine/audio/AudioListener.h"
#include "tests/app/audio/SoundFixture.h"

namespace {

using namespace SoundsEnum;
using enum SoundOutputMixers;
using testing::ElementsAre;
using testing::IsEmpty;

using SoundManagerTest = SoundFixture;

TEST_F(SoundManagerTest, MutedOutputsAndUnknownKeysPlayNothing) {
    EXPECT_TRUE(sounds->MuteMusicSwitch());
    sounds->PlayMusic(lobby_music);
    sounds->PlaySound("no_such_key");
    sounds->PlaySound("zavrik", PlayModes::Loop);
    sounds->PlaySound(AudioConfig::SoundTypes::WindowOpen);
    sounds->MuteSounds(true);
    sounds->PlaySound(survey_tap);
    EXPECT_THAT(Played(), ElementsAre(gui_open_window));
    // Neither the muted music nor the unknown looped key may leave a source behind.
    EXPECT_EQ(sounds->Object().GetComponents<AudioSource>().size(), 1u);
    EXPECT_EQ(GainOf(Music) + GainOf(Effects), 0);
}

TEST_F(SoundManagerTest, AKeyKeepsItsFirstSourceUntilStopped) {
    sounds->PlaySound(roulette_loop, PlayModes::Loop, Effects, 0.5f);
    const auto source = sounds->GetPlayingLoopedAudioSource(roulette_loop);
    StepSeconds(1.5);
    EXPECT_TRUE(source->IsPlaying());
    sounds->PlaySound(roulette_loop, PlayModes::OnlyOne, Effects, 1);
    EXPECT_EQ(sounds->GetPlayingLoopedAudioSource(roulette_loop), source);
    // The second call restarts the source it finds: time goes back to 0, but the loop and the
    // volume of 0.5 stay, although volume 1 was asked for.
    EXPECT_EQ(source->PlaybackTime(), 0);
    EXPECT_TRUE(source->loop && source->volume == 0.5f);

    sounds->StopSound(roulette_loop);
    sounds->PlayMusic(lobby_music);
    sounds->PlaySound(tournament_win);
    sounds->StopAll();
    Step();
    EXPECT_FALSE(source);
    const auto left = sounds->Object().GetComponents<AudioSource>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(left[0]->IsPlaying());
}

TEST_F(SoundManagerTest, MusicResumesWhereLosingFocusStoppedIt) {
    sounds->PlayMusic(lobby_music);
    const auto music = sounds->GetPlayingLoopedAudioSource(lobby_music);
    Step(120);
    world->SetFocus(false);
    Step(120);
    EXPECT_FALSE(music->IsPlaying());
    world->SetFocus(true);
    Step(30);
    // A frame lasts 1/60 s, so 120 frames before the loss of focus and 30 after it make 2.5 s. The
    // 120 in between must add nothing.
    EXPECT_NEAR(music->PlaybackTime(), 2.5, 0.001);
}

TEST_F(SoundManagerTest, DelayWaitsForGameTimeWhileQuietRunsOnRealTime) {
    Time::SetScale(0);
    sounds->PlaySoundWithDelay(survey_tap, 0.5f);
    sounds->MusicQuiet(3);
    Step(30);
    EXPECT_NEAR(GainOf(Music), 0.01, 0.001);
    Step(75);
    EXPECT_EQ(GainOf(Music), 0);
    Step(80);
    // By now 185 frames, or 3.08 s, have passed, just more than the 3 s of quiet. Game time stood
    // still, so the delayed tap has not played.
    EXPECT_EQ(GainOf(Music), 1);
    EXPECT_THAT(Played(), IsEmpty());

    Time::SetScale(1);
    // The delay of 0.5 s is 30 frames; two more give it room.
    Step(32);
    EXPECT_THAT(Played(), ElementsAre(survey_tap));
}

TEST_F(SoundManagerTest, ANewFadeReplacesTheRunningOne) {
    sounds->FadeMusic(false, 1);
    Step(10);
    sounds->FadeMusic(true, 0);
    EXPECT_EQ(GainOf(Music), 1);
    Step(60);
    // The first fade would have ended within these frames and left the music silent if it were
    // still running.
    EXPECT_EQ(GainOf(Music), 1);
}

TEST_F(SoundManagerTest, SlowMotionBendsEffectsMoreThanMusic) {
    sounds->SetSoundPitch(0.5f);
    EXPECT_EQ(sounds->GetMixerGroup(Effects)->TotalPitch(), 0.5f);
    EXPECT_EQ(sounds->GetMixerGroup(Music)->TotalPitch(), 0.8f);
    sounds->SetSoundPitch(1);
    EXPECT_EQ(sounds->GetMixerGroup(Music)->TotalPitch(), 1);
}

TEST_F(SoundManagerTest, ListensOnceTheScenesListenerIsOff) {
    // Restart drops what the fixture's constructor built, so that the splash listener is there
    // before the sound manager.
    Restart();
    auto& splashListener = CreateObject("Splash").AddComponent<AudioListener>();
    StartSound();
    Step(3);
    EXPECT_FALSE(sounds->ListenerSetup.Value());
    splashListener.SetEnabled(false);
    Step(3);
    EXPECT_TRUE(sounds->ListenerSetup.Value());
    EXPECT_EQ(sounds->Object().GetComponents<AudioListener>().size(), 1u);
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItself) {
    ASSERT_EQ(SoundManager::Instance(), sounds);
    const Ref<SoundManager> second = CreateObject("Second").AddComponent<SoundManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::Instance(), sounds);
}

}  // namespace
