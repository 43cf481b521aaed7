/*
 * Runs a runner scene by itself: it sets up sound, hands the goose to the player, and lets Q stop
 * and resume time.
 */
#include "minigames/runner/ZavrikDebugSceneManager.h"

#include "app/audio/SoundManager.h"
#include "engine/input/Input.h"
#include "minigames/runner/PlayerController.h"

namespace Zavrik {

void ZavrikDebugSceneManager::OnCreate() {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->Init();
    Time::SetScale(1);
}

void ZavrikDebugSceneManager::OnStart() {
    // The goose starts on autopilot, which ignores the player's control.
    if (playerController) playerController->ReleasePlayerController();
}

void ZavrikDebugSceneManager::OnFrame() {
    if (Input::KeyPressed(KeyOf('Q'))) Time::SetScale(Time::Scale() < 0.5f ? 1 : 0);
}

}  // namespace Zavrik
