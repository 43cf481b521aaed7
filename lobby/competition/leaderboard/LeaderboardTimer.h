/// How long the shown challenge's period still runs, in a look that changes as the end comes closer.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transient.h"
#include "engine/scene/Component.h"

namespace Lobby::Controller {
class ChallengeController;
class ServerTimeController;
}  // namespace Lobby::Controller
class Text;

class LeaderboardTimer : public Component, public IDependency {
public:
    /// One look of the timer.
    struct ChallengeTimer {
        Ref<Text> _timeCounter;
        Ref<Text> _timeDescription;
        Ref<SceneObject> _timerContainer;
        /// The share of the period left below which the next look takes over. The last look's lies far below
        /// zero, so that the last look stays.
        float _thresholdPercentage = 0;

        void SetActive(bool active) const;
        void SetTimeText(const std::string& text) const;
        void SetTimeDescription(const std::string& text) const;
    };

    std::string _timeLeftDescriptionID = "challenge_time_description";
    std::vector<ChallengeTimer> _challengeTimers;

    int CurrentTimerIndex() const { return _currentTimerIndex; }

    void SetTimerController(const Ref<Lobby::Controller::ChallengeController>& controller);
    void RefreshTimer();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { _timerDisposable->Dispose(); }

private:
    Transient<Subscription> _timerDisposable;
    Ref<Lobby::Controller::ServerTimeController> _serverTimeController;
    Ref<Lobby::Controller::ChallengeController> _selectedChallengeController;
    int _currentTimerIndex = 0;
};
