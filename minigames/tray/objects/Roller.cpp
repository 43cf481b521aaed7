/*
 * Drives the roll through the clip's own time and speed: Hold rewinds and freezes it on both pool
 * events, and PushObject sets the speed to 1.
 */
#include "minigames/tray/objects/Roller.h"

#include "engine/animation/ClipPlayer.h"

namespace TrayGame {

void Roller::PushObject() {
    rollAnim->State(FallClip).speed = 1;
    rollAnim->Play();
}

void Roller::Hold() {
    ClipState& fall = rollAnim->State(FallClip);
    fall.time = 0;
    fall.speed = 0;
    rollAnim->Play();
}

void Roller::OnCreateFromPool() {
    LevelObjectBase::OnCreateFromPool();
    Hold();
}

void Roller::OnReturnToPool() {
    rollAnim->Stop();
    Hold();
    LevelObjectBase::OnReturnToPool();
}

}  // namespace TrayGame
