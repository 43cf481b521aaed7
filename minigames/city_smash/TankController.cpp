/*
 * Places a tank at the starting point for the current platform, slides it to its shooting point
 * and raises the beam on arrival. The slide lasts as long as the goose takes to appear, a time
 * read once in OnStart.
 */
#include "minigames/city_smash/TankController.h"

#include "engine/tween/Tweens.h"
#include "minigames/city_smash/LevelManager.h"
#include "minigames/city_smash/PlayerController.h"

namespace CitySmash {

void TankController::OnStart() {
    if (const Ref<PlayerController> goose = *PlayerController::Instance) _transitionTime = goose->GooseAppearTime();
}

void TankController::ResetTank() {
    const Ref<LevelManager> levels = *LevelManager::Instance;
    // A next index of 3 picks entry 2. An index of 0, or no level manager, gives -1, and the tank
    // stays where it is.
    const int k = (levels ? levels->NextPlatformIndex() : 0) - 1;
    const auto at = static_cast<std::size_t>(k);
    if (k < 0 || at >= _startingPositions.size() || at >= _shootingPositions.size() || at >= _angles.size()) return;
    Object().SetPosition(_startingPositions[at]);
    Object().SetEulerAngles(_angles[at]);
    Tweens::Move(Object(), _shootingPositions[at], _transitionTime);
    StartRoutine(BeamLater());
}

Routine TankController::BeamLater() {
    // As long as the slide, so the beam rises when the tank stops.
    co_await Seconds(_transitionTime);
    ActivateBeam();
}

void TankController::RemoveTank() { Object().SetPosition({0, 0, -100}); }

void TankController::ActivateBeam() {
    if (_beam) _beam->SetActive(true);
}

void TankController::DeactivateBeam() {
    if (_beam) _beam->SetActive(false);
}

}  // namespace CitySmash
