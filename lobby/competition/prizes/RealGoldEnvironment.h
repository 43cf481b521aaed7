/// The decorated scene behind the real prize of a challenge period: one decoration for each period, and an animator
/// that plays the period's entrance.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Animator;

namespace RealGold {

namespace AnimationConsts {
/// The animator's integer parameter: 1 daily, 2 weekly, 3 monthly, 0 none.
inline constexpr auto ANIMATION_DailyFlag = "DailyFlag";
}  // namespace AnimationConsts

class RealGoldEnvironment : public Component {
public:
    Ref<SceneObject> _dailyPrize, _weeklyPrize, _monthlyPrize;
    Ref<Animator> _animator;  ///< On the scene's own object when unset.
    /// Seconds from the start of a presentation to the call that shows the popup's panel.
    float showUIDelay = 0.05f;

    /// Shows the decoration of "daily", "weekly" or "monthly", starts its animation, and a moment later runs
    /// `onShowUI`. Any other period shows none and is logged.
    void PopulateReward(const std::string& challengeType, std::function<void()> onShowUI);
    /// Runs the callback of the presentation. For the scene's own animation.
    void OnShowUI();

    void OnCreate() override;

private:
    Transient<std::function<void()>> onShowUIAction;
};

}  // namespace RealGold
