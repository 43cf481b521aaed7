/*
 * Tests the components that sit around the sound manager: the mute toggle, the button sounds and
 * the clip player. The toggle and the clip player get the manager from a container that
 * `Initialize` fills, and the checks read what was played and the gain of the mixer groups.
 */
#include "app/audio/AudioClipPlayer.h"
#include "app/audio/PlaySoundBindsOnButtonClick.h"
#include "app/audio/SoundToggleController.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/app/audio/SoundFixture.h"

namespace {

using namespace SoundsEnum;
using testing::ElementsAre;

class SoundCompanionsTest : public SoundFixture {
protected:
    void Initialize(IDependency& dependency) {
        auto& container = CreateObject("Container").AddComponent<DependancyContainer>();
        // The manager must be bound before the container initializes a component that needs it.
        container.Bind<SoundManager>(sounds);
        container.Initialize(dependency);
    }
};

TEST_F(SoundCompanionsTest, ToggledMuteIsShownAndLastsUntilTheNextLaunch) {
    auto& panel = CreateObject("Panel").AddComponent<SoundToggleController>();
    panel._musicToggleButton = CreateObject("Music").AddComponent<Button>();
    panel._musicOffImage = CreateObject("MusicOff").AddComponent<Image>();
    Initialize(panel);
    EXPECT_FALSE(panel._musicOffImage->Object().ActiveSelf());
    panel._musicToggleButton->onClick.Invoke();
    EXPECT_TRUE(panel._musicOffImage->Object().ActiveSelf());
    panel.Dispose();
    // After `Dispose` the click must have no effect; otherwise it would undo the mute that is
    // expected after the restart.
    panel._musicToggleButton->onClick.Invoke();

    Restart();
    StartSound();
    EXPECT_EQ(GainOf(SoundOutputMixers::Music), 0);
    EXPECT_EQ(GainOf(SoundOutputMixers::Effects), 1);
}

TEST_F(SoundCompanionsTest, ButtonPlaysItsBindsOnlyWhileEnabled) {
    auto& button = CreateObject("Button").AddComponent<Button>();
    auto& click = button.Object().AddComponent<PlaySoundBindsOnButtonClick>();
    // The tap has no delay and so plays before `farm_exp`, which waits 0.1 s; the empty third bind
    // plays nothing.
    click._clickSoundSettings._binds = {{._sfx = farm_exp, ._delay = 0.1f}, {._sfx = survey_tap}, {}};
    button.onClick.Invoke();
    click.SetEnabled(false);
    button.onClick.Invoke();
    StepSeconds(0.2);
    EXPECT_THAT(Played(), ElementsAre(survey_tap, farm_exp));
}

TEST_F(SoundCompanionsTest, ClipPlayerRoutesItsOwnSourceThroughTheMixer) {
    sounds->PlaySound(survey_tap);  // Loads the registry.
    auto& player = CreateObject("Radio").AddComponent<Audio::AudioClipPlayer>();
    player.source = player.Object().AddComponent<AudioSource>();
    player.clip = music_race;
    player.outputMixer = SoundOutputMixers::Music;
    // Muting music first makes the zero gain below show that the source goes through the Music
    // group; the clip still counts as played.
    sounds->MuteMusic(true);
    Initialize(player);
    EXPECT_THAT(Played(), ElementsAre(survey_tap, music_race));
    EXPECT_EQ(player.source->outputGroup->TotalGain(), 0);
}

}  // namespace
