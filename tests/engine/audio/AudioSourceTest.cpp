/*
 * Plays clips through a fake device and checks what it was told. FakeDevice adds a Heard entry to
 * voices for each voice started, and the FakeVoice it returns writes later settings and its own
 * end into that entry. A test calls PlugIn before playing if it needs the device; without one, the
 * source keeps its playback time by itself.
 */
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineTest.h"

namespace {

/// What a device has been told about one voice.
struct Heard {
    float from = 0;
    VoiceSettings settings;
    bool hasSamplesLeft = true;
    bool isStopped = false;
};

class FakeVoice : public AudioVoice {
public:
    explicit FakeVoice(Heard& heard) : _heard(heard) {}
    ~FakeVoice() override { _heard.isStopped = true; }
    void Apply(const VoiceSettings& settings) override { _heard.settings = settings; }
    bool IsSounding() const override { return _heard.hasSamplesLeft; }

private:
    Heard& _heard;
};

class FakeDevice : public AudioDevice {
public:
    explicit FakeDevice(std::deque<Heard>& voices) : _voices(voices) {}
    std::unique_ptr<AudioVoice> Start(const std::shared_ptr<AudioClip>&, float from,
                                      const VoiceSettings& settings) override {
        // A deque leaves its elements in place when it grows at the end, so the references held by
        // earlier voices stay valid.
        return std::make_unique<FakeVoice>(_voices.emplace_back(Heard{from, settings}));
    }

private:
    std::deque<Heard>& _voices;
};

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { source->clip = std::make_shared<AudioClip>("tune", 1.0f); }
    void PlugIn() { World::Use<AudioSystem>().SetDevice(std::make_unique<FakeDevice>(voices)); }

    Ref<AudioListener> listener = CreateObject("Ear").AddComponent<AudioListener>();
    Ref<AudioSource> source = CreateObject("Speaker").AddComponent<AudioSource>();
    std::deque<Heard> voices;
};

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeAndPitchWithoutADevice) {
    Time::SetScale(0);
    source->pitch = 2;
    source->Play();
    Step(15);
    EXPECT_NEAR(source->PlaybackTime(), 0.5, 0.001);
    Step(16);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->SetPlaybackTime(0.75f);
    source->Play();
    // 45 frames at pitch 2 play 1.5 seconds of sound. From 0.75 that reaches 2.25, which wraps to
    // 0.25 in the one-second clip.
    Step(45);
    EXPECT_NEAR(source->PlaybackTime(), 0.25, 0.001);
    EXPECT_THAT(World::Use<AudioSystem>().TakePlayed(), testing::ElementsAre("tune", "tune"));
    EXPECT_THAT(World::Use<AudioSystem>().TakePlayed(), testing::IsEmpty());
}

TEST_F(AudioSourceTest, VoicesFollowSourceMixerAndListener) {
    PlugIn();
    AudioMixer mixer;
    const auto master = mixer.AddGroup("Master");
    source->outputGroup = mixer.AddGroup("Effects", master);
    mixer.ExposeVolume("Volume", master);
    mixer.ExposePitch("Pitch", master);
    source->PlayOneShot(source->clip, 1.5f);
    const VoiceSettings& heard = voices.at(0).settings;
    EXPECT_FLOAT_EQ(heard.gain, 1.5f);

    mixer.SetFloat("Volume", -20);
    mixer.SetFloat("Pitch", 0.5f);
    source->range = 10;
    source->Object().SetPosition({0, 0, 5});
    Step();
    // The one-shot's 1.5 times 0.1 for -20 decibels, times 0.5 for standing at half the range,
    // gives 0.075.
    EXPECT_FLOAT_EQ(heard.gain, 0.075f);
    EXPECT_FLOAT_EQ(heard.pitch, 0.5f);

    // Without a listener the voice falls silent but is not stopped, so the source still counts as
    // playing.
    listener->SetEnabled(false);
    Step();
    EXPECT_EQ(heard.gain, 0);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SeekingAndRestartingLeaveOneShotsAloneButDestroyingStopsAll) {
    PlugIn();
    source->PlayOneShot(source->clip);
    source->Play();
    source->SetPlaybackTime(0.5f);
    source->Play();
    // Voice 0 is the one-shot, 1 the first Play, 2 the seek to 0.5 and 3 the second Play. Each of
    // the last two replaces the voice before it.
    ASSERT_EQ(voices.size(), 4u);
    EXPECT_EQ(voices[2].from, 0.5f);
    EXPECT_EQ(voices[3].from, 0);
    EXPECT_TRUE(!voices[0].isStopped && voices[1].isStopped && voices[2].isStopped);

    Destroy(source->Object());
    Step(2);
    EXPECT_TRUE(voices[0].isStopped && voices[3].isStopped);
}

TEST_F(AudioSourceTest, LaggingDeviceFinishesTheClipButDoesNotChangeTheGame) {
    PlugIn();
    source->Play();
    // Just over the clip's one second, so the source is done by its own clock. The voice may sound
    // on until the device has no samples left.
    Step(62);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(voices.at(0).isStopped);
    voices[0].hasSamplesLeft = false;
    Step();
    EXPECT_TRUE(voices[0].isStopped);
}

TEST_F(AudioSourceTest, DamagedClipIsReportedOnceAndEndsAtOnce) {
    PlugIn();
    const auto path = dataFolder.Path() / "bad.wav";
    std::ofstream(path) << std::string(100, 'x');
    source->clip = std::make_shared<AudioClip>("bad", path);
    // Looping must not start the broken clip again, or the warning would be repeated.
    source->loop = true;
    source->Play();
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
    // A warning: the game plays on without the sound.
    EXPECT_EQ(
        std::ranges::count_if(LogLines(), [](const std::string& line) { return line.find("bad.wav") != line.npos; }),
        1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
