/*
 * Carries the state that level objects share through use and reuse. Setup finds the visual
 * switcher and makes this object the owner of its obstacles, which they need before their first
 * contact. Each fetch from the pool rearms them, and TriggerActivity leads, at once or after a
 * delay, to the kind's own StartActivity.
 */
#include "minigames/tray/objects/LevelObjectBase.h"

#include "app/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "minigames/tray/objects/Obstacle.h"
#include "minigames/tray/objects/VisualSwitchers.h"

namespace TrayGame {

void LevelObjectBase::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _soundManager = container.GetService<SoundManager>();
    VisualSwitcher = Object().GetComponentInChildren<LevelObjectVisualSwitcher>(Include::Inactive);
    if (VisualSwitcher) VisualSwitcher->Init(this);
    for (const auto& obstacle : _obstacles) obstacle->SetOwner(this);
}

void LevelObjectBase::OnCreateFromPool() {
    PoolableObject::OnCreateFromPool();
    for (const auto& obstacle : _obstacles) obstacle->Restore();
    IsPassedByPlayer = false;
}

void LevelObjectBase::UpdateParams(float triggerTime, int lineIndex) {
    triggerDelayTime = triggerTime;
    _lineIndex = lineIndex;
}

// False when there are no obstacles. An obstacle asks this before it marks itself, so the answer
// then speaks of its neighbours.
bool LevelObjectBase::IsBrokenByPlayer() const {
    return std::ranges::any_of(_obstacles, [](const auto& obstacle) { return obstacle->IsTriggered(); });
}

void LevelObjectBase::BreakObstacles() {
    for (const auto& obstacle : _obstacles) obstacle->Break();
}

void LevelObjectBase::SwitchVisual() {
    if (VisualSwitcher) VisualSwitcher->Switch();
}

// A delay of about zero starts the activity within this call. Otherwise a new trigger replaces the
// wait in progress: with a delay of 3, calls at 0 and 1 seconds start it once, at 4.
void LevelObjectBase::TriggerActivity() {
    if (Approximately(triggerDelayTime, 0)) return StartActivity();
    triggerCorr.Stop();
    triggerCorr = StartRoutine(StartAfterDelay());
}

Routine LevelObjectBase::StartAfterDelay() {
    co_await Seconds(triggerDelayTime);
    StartActivity();
}

void LevelObjectBase::Stop() {
    if (soundAudioSource) soundAudioSource->SetEnabled(false);
}

void LevelObjectBase::PlaySound(const std::string& key) const {
    if (_soundManager) _soundManager->PlaySound(key);
}

}  // namespace TrayGame
