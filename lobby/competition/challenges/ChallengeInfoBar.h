/// The banner of a challenge on the Game page: it counts down the time that the challenge still runs, and a tap on it
/// presents the challenge's real prize.
#pragma once

#include "lobby/screens/info/InfoBars.h"

class Text;

class ChallengeInfoBar : public BaseInfoBar {
public:
    std::string _challengeType = "daily";
    Ref<Text> _timerText;  ///< May be missing.
    /// Of a RealGoldPopup, made anew for each tap; without one a tap only clicks.
    Ref<SceneObject> _popupTemplate;
    Ref<SceneObject> _popupParent;

    void ProcessClick() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    /// Shows the time left of the challenge, when the bar has all that it needs for that.
    void UpdateTimerLabel();

private:
    Ref<Lobby::Controller::ServerTimeController> _serverTimeController;
    Ref<Lobby::Controller::ChallengeController> _challengeController;
};
