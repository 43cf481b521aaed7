/*
 * Listens for touch starts while the component is enabled and hands each one to the GameManager as
 * a jump.
 */
#include "minigames/tray/player/PlayerInput.h"

#include "engine/input/Gestures.h"
#include "minigames/tray/GameManager.h"

namespace TrayGame {

void PlayerInput::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    gameManager = container.GetService<GameManager>();
}

void PlayerInput::OnEnable() {
    _touches = Gestures::TouchStart().Subscribe([this](const Gesture& gesture) { OnTouchStart(gesture); });
}

void PlayerInput::CallPlayerJump() {
    // A touch that comes before DependencyInitialize has set gameManager is dropped.
    if (gameManager) gameManager->PlayerJump();
}

}  // namespace TrayGame
