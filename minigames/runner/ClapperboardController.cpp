/*
 * Writes the player's name and the take, ticket and scene numbers onto the board, and plays its
 * clap. PlayClapper lowers AnimationFinished, and the routine that it starts raises it again once
 * the animator has left its rest state and come back to it. The sound methods stand apart from
 * that path and are called while the clip plays.
 */
#include "minigames/runner/ClapperboardController.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "minigames/runner/AnimationConsts.h"
#include "minigames/runner/RunnerSounds.h"

namespace Zavrik {

using namespace AnimationConsts;

void ClapperboardController::UpdatePlayerName(const std::string& name) {
    if (_playerName) _playerName->SetText(name);
}

void ClapperboardController::UpdateValues(int take, int ticket) {
    // Needs both texts: with one missing, neither number is written.
    if (!_takeVal || !_ticketVal) return;
    _takeVal->SetText(std::to_string(take));
    _ticketVal->SetText(std::to_string(ticket));
}

void ClapperboardController::UpdateScene(int scene) {
    if (_sceneVal) _sceneVal->SetText(std::to_string(scene));
}

void ClapperboardController::PlayClapper() {
    if (!_animator) return;
    _animator->clock = Clock::Real;
    AnimationFinished.Set(false);
    _animationSubscription = RunRoutine(WatchForEnd());
    _animator->SetTrigger(ANIMATION_Clapper);
}

Routine ClapperboardController::WatchForEnd() {
    co_await NextFrame();
    // The rest state may still be playing just after the trigger. Without this wait for it to be
    // left, the one below would be met at once and report the end before the clap had begun.
    co_await WaitUntil([this] { return !AnimatorIsPlaying(ANIMATION_Clapper_Idle); });
    co_await NextFrame();
    co_await WaitUntil([this] { return AnimatorIsPlaying(ANIMATION_Clapper_Idle); });
    AnimationFinished.Set(true);
}

bool ClapperboardController::AnimatorIsPlaying() const { return _animator && IsPlaying(*_animator); }

bool ClapperboardController::AnimatorIsPlaying(std::string_view stateName) const {
    return _animator && IsPlaying(*_animator, stateName);
}

void ClapperboardController::SoundClapIn() { PlayRunnerSound(_clapperIn); }

void ClapperboardController::SoundClapPrep() { PlayRunnerSound(_clapPrep); }

void ClapperboardController::SoundClap() { PlayRunnerSound(_clapSound); }

void ClapperboardController::SoundClapOut() { PlayRunnerSound(_clapperOut); }

}  // namespace Zavrik
