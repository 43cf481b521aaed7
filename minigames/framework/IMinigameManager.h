/// The run controller as a scene's views, play object and popups see it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reactive/Property.h"
#include "minigames/framework/MinigameLaunchArgs.h"
#include "minigames/framework/MinigameResult.h"

namespace MinigameCommons {

class IMinigameManager {
public:
    virtual ~IMinigameManager() = default;

    /// Null until the run publishes a result.
    virtual const Property<std::shared_ptr<IMinigameResult>>& MinigameResults() const = 0;
    /// Results is notified twice.
    virtual const Property<MinigameStates>& MinigameState() const = 0;
    virtual MinigameStates PreviousMinigameState() const = 0;
    virtual const Property<int>& AttemptsLeft() const = 0;
    virtual const Property<bool>& IsGameTimeLeft() const = 0;
    virtual const Property<bool>& IsBoosterInteractable() const = 0;
    virtual const Property<bool>& IsInvulnerabilityActive() const = 0;
    virtual const Property<int>& ScoreMultiplier() const = 0;
    /// 0 at the start and 100 after a lost attempt: nothing counts it down.
    virtual const Property<int>& GameTimeSecondsLeft() const = 0;
    /// Whole seconds spent in Active.
    virtual const Property<int>& GameTimeSecondsElapsed() const = 0;
    /// The run's named numbers, such as "PLAYTIME".
    virtual const std::map<std::string, int>& MinigameData() const = 0;
    virtual Ref<IMinigameLaunchArgs> LaunchArgs() const = 0;
    /// For analytics.
    virtual std::string MinigameName() const = 0;
    /// Names the minigame's scene, stored settings and boosters.
    virtual std::string MinigameKey() const = 0;

    virtual void AttemptFailed() = 0;
    /// The answer to a continue offer: go on, or finish.
    virtual void OnContinueTicketSuccess(bool isContinue) = 0;
    virtual void ToggleIsBoosterInteractable(bool isUsable) = 0;
    /// The seconds that the death animation takes, over which time slows before a continue offer.
    virtual void AnimationPlaying(float timeUntilFinished) = 0;
    /// The game time left.
    virtual int GameTimeSeconds() const = 0;
};

}  // namespace MinigameCommons

using MinigameCommons::IMinigameManager;
