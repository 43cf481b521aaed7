/*
 * Keeps a countdown that the player extends by scoring. OnStart fills the clock and the target
 * score and subscribes to GameController::OnScored; hits lower the target, and meeting it refills
 * both and ends the alert. OnFrame runs the clock down and loads the first scene when time is up
 * with the target unmet.
 */
#include "minigames/target_hit/RechargableTimerController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/target_hit/GameController.h"
#include "minigames/target_hit/ThrowController.h"
#include "ui/tweens/MBTweenBase.h"

namespace TargetHit {

void RechargableTimerController::OnStart() {
    if (scoreBar) scoreBar->SetValue(1);
    curTime = levelTime;
    curTarget = targetScore;
    if (targetText) targetText->SetText(std::to_string(curTarget));
    const Ref<RechargableTimerController> self = this;
    _scored = GameController::OnScored->Subscribe([self](int score) {
        if (self) self->OnScored(score);
    });
}

void RechargableTimerController::OnFrame() {
    curTime = std::max(0.f, curTime - Time::Delta());
    if (curTime < alertThreshold && !alertTriggered) {
        alertTriggered = true;
        if (barImage) barImage->SetColor(alertColor);
        if (scaleAnimation) scaleAnimation->SetEndState();
    }
    const Ref<ThrowController> thrower = *ThrowController::instance;
    const bool allStuck = !thrower || thrower->IsAllTriggered();
    // Leaving waits for IsAllTriggered, so a hit that comes after the clock reaches zero can still
    // meet the target. The _leaving flag keeps later frames from loading again.
    if (curTime < 0.001f && curTarget > 0 && allStuck && !_leaving) {
        const std::vector<std::string> scenes = Scenes::Names();
        if (scenes.empty()) return;
        _leaving = true;
        Scenes::Load(scenes.front());
    }
}

void RechargableTimerController::OnScored(int score) {
    curTarget -= score;
    // Surplus points are not carried over: with 2 to go, a hit of 5 starts the next round at the
    // full targetScore.
    if (curTarget <= 0) {
        curTime = levelTime;
        curTarget = targetScore;
        if (const Ref<ThrowController> thrower = *ThrowController::instance) thrower->DestroyAllThrowed(true, 0);
        alertTriggered = false;
        if (barImage) barImage->SetColor(normalColor);
        if (scaleAnimation) scaleAnimation->Stop();
        if (scoreBar) scoreBar->Object().SetLocalScale(1);
    }
    curTime = std::min(levelTime, curTime);
    if (scoreBar) scoreBar->SetValue(curTime / levelTime);
    if (targetText) targetText->SetText(std::to_string(curTarget));
}

}  // namespace TargetHit
