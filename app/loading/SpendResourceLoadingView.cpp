/*
 * Plays the ticket's appearance as one chain of routines, Fly, Spin and Break, and its
 * disappearance as another. OnShow picks the config named by the view data and starts the chain,
 * which ends with FinishShowing. OnHide plays the background's tween back and ends in
 * FinishHiding. The base stops running routines at each Show and Hide, so a chain can end halfway;
 * the next show therefore resets the configs before it starts.
 */
#include "app/loading/SpendResourceLoadingView.h"

#include "app/audio/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "ui/tweens/AnimationExtensions.h"
#include "ui/tweens/MBTweenAnimation.h"

namespace {

/// Switches the player's object on, and plays its clip in real time.
Routine PlayClip(Ref<ClipPlayer> player) {
    // The object stays on when the clip has ended; Spin and Break switch it off themselves, each
    // at its own moment.
    player->Object().SetActive(true);
    co_await AnimationExtensions::Play(player, player->DefaultClip()->name, false, {});
}

// An empty animation ends the wait at once, so Break needs no check for a missing
// SpendLabelAnimation.
Routine WaitWhileRunning(Ref<MBTweenAnimation> animation) {
    while (animation && animation->IsAnimationRunning()) co_await EndOfFrame();
}

}  // namespace

// Only SpendLabelAnimation may be empty; the other references used here are followed unchecked,
// for each config in the list, whether it is ever shown or not.
void SpendResourceLoadingView::ResourceConfig::Hide() const {
    BackShowAnimation->SetBeginStateImmediately();
    if (SpendLabelAnimation) SpendLabelAnimation->SetBeginStateImmediately();
    Root->SetActive(false);
    ResourceRoot->SetActive(false);
    // A show that was cut short leaves these on.
    SpinAnimation->Object().SetActive(false);
    BreakAnimation->Object().SetActive(false);
    BreakParticlesRoot->SetActive(false);
}

// The choice is kept as an index, which survives a reallocation of the vector. The pointer
// returned here does not, so it must not be kept.
const SpendResourceLoadingView::ResourceConfig* SpendResourceLoadingView::CurrentResourceConfig() const {
    return _currentResourceConfig ? &_resourceConfigs.at(*_currentResourceConfig) : nullptr;
}

void SpendResourceLoadingView::SetVisibleImmediate(bool isVisible) {
    EnableLoadingIndicator(isVisible);
    _view->SetActive(isVisible);
}

void SpendResourceLoadingView::Dispose() { StopAllRoutines(); }

void SpendResourceLoadingView::OnInit() {
    _view->SetActive(false);
    for (const ResourceConfig& config : _resourceConfigs) config.Hide();
}

void SpendResourceLoadingView::OnShow(bool isIndicatorDisplayed) {
    // The indicator waits until the ticket has broken; Spend then switches it on if it was asked
    // for.
    EnableLoadingIndicator(false);
    LoadingView::OnShow(isIndicatorDisplayed);

    const auto data = std::dynamic_pointer_cast<const ResourceLoadingViewData>(ViewData);
    if (data) ChooseConfig(data->ResourceName);
    // With nothing to play, the show must still be finished here: otherwise IsShowing would stay
    // true until the next Hide.
    if (!data || !CurrentResourceConfig()) {
        FinishShowing();
        return;
    }

    // Resets the whole list, since the previous show may have used another config.
    for (const ResourceConfig& config : _resourceConfigs) config.Hide();
    _view->SetActive(true);
    CurrentResourceConfig()->Root->SetActive(true);
    StartRoutine(Spend(*CurrentResourceConfig(), data->Position, isIndicatorDisplayed));
    PlaySpendSound(data->ResourceName);
}

void SpendResourceLoadingView::ChooseConfig(const std::string& resourceName) {
    const auto found = std::ranges::find(_resourceConfigs, resourceName, &ResourceConfig::ResourceName);
    if (found != _resourceConfigs.end()) _currentResourceConfig = found - _resourceConfigs.begin();
}

void SpendResourceLoadingView::PlaySpendSound(const std::string& resourceName) {
    if (!soundManager) return;
    if (resourceName == CHALLENGE_MODE_SPEND_NAME) soundManager->PlaySound(SoundsEnum::minigame_start_challenge);
    if (resourceName == ARCADE_MODE_SPEND_NAME) soundManager->PlaySound(SoundsEnum::minigame_start_practice);
}

// The routines take the config by value: a coroutine keeps its parameters in its own frame, so the
// copy stays valid over the waits even if _resourceConfigs changes.
Routine SpendResourceLoadingView::Spend(ResourceConfig config, Vec3 startPos, bool showIndicator) {
    co_await Fly(config, startPos);
    co_await Spin(config);
    co_await Break(config);
    if (showIndicator) EnableLoadingIndicator(true);
    FinishShowing();
}

Routine SpendResourceLoadingView::Fly(ResourceConfig config, Vec3 startPos) {
    // Read once, so a target that moves during the flight is not followed.
    const Vec3 targetPos = config.MoveInTarget->Position();
    const auto apply = [&](float fraction) {
        config.ResourceRoot->SetPosition(Lerp(startPos, targetPos, fraction));
        config.ResourceRoot->SetLocalScale(config.ScaleOverLifeTime.Evaluate(fraction));
    };

    // Placed and scaled before it is switched on, or it could be seen for a frame where the last
    // flight ended.
    apply(0);
    config.ResourceRoot->SetActive(true);
    config.MoveInRoot->SetActive(true);
    co_await EndOfFrame();
    // The last frame seldom falls on the exact end. With a duration of 0.5 and frames of 0.2
    // seconds the fractions are 0, 0.4 and 0.8; at 0.6 the loop ends, and apply(1) covers the
    // rest.
    for (float elapsed = 0; elapsed <= config.FlyingDuration; elapsed += Time::UnscaledDelta()) {
        apply(InverseLerp(0, config.FlyingDuration, elapsed));
        co_await EndOfFrame();
    }
    apply(1);
}

Routine SpendResourceLoadingView::Spin(ResourceConfig config) {
    co_await PlayClip(config.SpinAnimation);
    config.BackShowAnimation->SetEndState(0);
    co_await WaitWhileRunning(config.BackShowAnimation);
    // The spun ticket stays on until the background has come in, and only then makes way for the
    // break.
    config.SpinAnimation->Object().SetActive(false);
}

Routine SpendResourceLoadingView::Break(ResourceConfig config) {
    if (config.SpendLabelAnimation) config.SpendLabelAnimation->SetEndState(0);
    // Started as a routine of its own, so that the particles can come on one frame into the clip
    // instead of after it.
    const RoutineHandle clip = StartRoutine(PlayClip(config.BreakAnimation));
    co_await NextFrame();
    config.BreakParticlesRoot->SetActive(true);
    co_await clip;
    // The label's tween may outlast the clip, and the show is not finished before both have ended.
    co_await WaitWhileRunning(config.SpendLabelAnimation);
    config.BreakAnimation->Object().SetActive(false);
}

void SpendResourceLoadingView::OnHide() {
    LoadingView::OnHide();
    if (const ResourceConfig* config = CurrentResourceConfig()) {
        StartRoutine(Disappear(*config));
    } else {
        FinishHiding();  // The base waits in game time, which the new scene may have stopped.
    }
}

Routine SpendResourceLoadingView::Disappear(ResourceConfig config) {
    // A root that is not active in the hierarchy has nothing to play back, so hiding finishes
    // without a wait.
    if (config.Root->ActiveInHierarchy()) {
        config.BackShowAnimation->SetBeginState(0);
        co_await WaitWhileRunning(config.BackShowAnimation);
    }
    FinishHiding();
}

void SpendResourceLoadingView::FinishHiding() {
    SetVisibleImmediate(false);
    OnHideComplete();
}

void SpendResourceLoadingView::OnHideComplete() {
    // Break leaves the particles on so that they can play out under the cover; they go off here.
    if (const ResourceConfig* config = CurrentResourceConfig()) config->BreakParticlesRoot->SetActive(false);
    LoadingView::OnHideComplete();
}
