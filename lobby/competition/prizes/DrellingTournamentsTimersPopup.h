/// A clock in a challenge run: it comes up when the tournament has five minutes or less to go, and shakes for the last
/// ten seconds.
#pragma once

#include "app/wiring/Dependency.h"
#include "minigames/framework/IMinigameManager.h"
#include "ui/popups/GUIPopup.h"

class Text;

namespace Audio {
class SoundManager;
}
namespace Lobby::Controller {
class ChallengesController;
class ServerTimeController;
}  // namespace Lobby::Controller

/// The run feeds it the seconds that the daily challenge's period has left, as it stood when the run began: the score
/// of a challenge run counts for that period. Without a server it shows nothing.
class DrellingTournamentsTimersPopup : public GUIPopup, public IDependency, public IDependencyStartable {
public:
    int showTime = 300;  ///< Seconds left from which it shows.
    int shakeTime = 10;  ///< Seconds left from which it shakes.
    Ref<Text> timeText;
    Ref<MBTweenAnimationAbstract> shakeAnim;

    /// Both thresholds are inclusive, and each tween starts only from its begin state, so once.
    void OnTimeChanged(int secondsRemaining);
    /// Hidden and still, at once.
    void Reset();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void DependancyStart() override;

private:
    Routine FeedTime();

    Ref<IMinigameManager> minigameManager;
    Ref<Lobby::Controller::ChallengesController> _challengesController;
    Ref<Lobby::Controller::ServerTimeController> _serverTimeController;
    Ref<Audio::SoundManager> _soundManager;
};
