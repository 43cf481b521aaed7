/*
 * Stages the prize scene for one challenge period. OnCreate hides all three decorations;
 * PopulateReward then switches on the matching one, sets the animator's flag and stores the
 * callback, which OnShowUI runs.
 */
#include "lobby/competition/prizes/RealGoldEnvironment.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace RealGold {

void RealGoldEnvironment::OnCreate() {
    for (const Ref<SceneObject>& prize : {_dailyPrize, _weeklyPrize, _monthlyPrize}) {
        if (prize) prize->SetActive(false);
    }
}

void RealGoldEnvironment::PopulateReward(const std::string& challengeType, std::function<void()> onShowUI) {
    int flag = 0;
    if (challengeType == "daily") {
        flag = 1;
        if (_dailyPrize) _dailyPrize->SetActive(true);
    } else if (challengeType == "weekly") {
        flag = 2;
        if (_weeklyPrize) _weeklyPrize->SetActive(true);
    } else if (challengeType == "monthly") {
        flag = 3;
        if (_monthlyPrize) _monthlyPrize->SetActive(true);
    } else {
        // The flag stays 0, yet the callback is still scheduled, so the popup's panel comes up
        // even for an unknown period.
        Log::Warning("WARNING: CHALLENGE TYPE NOT FOUND!");
    }
    const Ref<Animator> animator = _animator ? _animator : GetComponent<Animator>();
    if (animator) animator->SetInteger(AnimationConsts::ANIMATION_DailyFlag, flag);

    *onShowUIAction = std::move(onShowUI);
    // The scene's animation may call OnShowUI as well, so the callback has to bear being run more
    // than once.
    CallAfter(showUIDelay, [self = Ref(*this)] {
        if (self) self->OnShowUI();
    });
}

void RealGoldEnvironment::OnShowUI() {
    if (*onShowUIAction) (*onShowUIAction)();
}

}  // namespace RealGold
