/*
 * Moves a part back and forth between neighbouring positions. A fetch from the pool sets the start
 * and draws the timing, StartActivity runs the Move routine, and each kind's UpdatePosition
 * decides what a position means. Move has no end of its own, so Stop or the return to the pool
 * must end it.
 */
#include "minigames/tray/objects/MovingThings.h"

#include "engine/audio/AudioSource.h"

namespace TrayGame {

void MovingThingBase::SetPosition(int index) {
    const int last = static_cast<int>(positions.size()) - 1;
    if (index < 0 || index > last) return;
    curPositionIndex = index;
    // The last entry has no next one, so it aims back: of three, both 0 and 2 aim at 1.
    targetPositionIndex = index < last ? index + 1 : index - 1;
    if (index == 0) movingForward = true;
    if (index == last) movingForward = false;
    movingTarget->SetLocalPosition(positions[index]);
}

void MovingThingBase::SwitchPosition() {
    const int count = static_cast<int>(positions.size());
    if (curPositionIndex == 0) movingForward = true;
    if (curPositionIndex == count - 1) movingForward = false;
    // Turning at the ends first keeps the sum in range: three positions go 0, 1, 2, 1, 0.
    targetPositionIndex = (curPositionIndex + (movingForward ? 1 : -1)) % count;
}

void MovingThingBase::OnCreateFromPool() {
    LevelObjectBase::OnCreateFromPool();
    // Comes before SetPosition, which sets the direction only at the two ends; a middle start
    // would otherwise keep the last use's direction.
    movingForward = true;
    SetPosition(defaultPositionIndex);
    moveTimeElpased = 0;
    moveTime = Random::Range(moveTimeRange.x, moveTimeRange.y);
    delayTime = Random::Range(delayTimeRange.x, delayTimeRange.y);
    UpdatePosition(positions.at(curPositionIndex));
}

void MovingThingBase::StartActivity() {
    // Keeps two routines from moving the same part. The leg starts again from the current entry.
    movingCorr.Stop();
    moveTimeElpased = 0;
    movingCorr = StartRoutine(Move());
}

Routine MovingThingBase::Move() {
    while (true) {
        if (soundAudioSource && soundAudioSource->Enabled()) soundAudioSource->Play();
        while (true) {
            UpdatePosition(Lerp(positions.at(curPositionIndex), positions.at(targetPositionIndex),
                                InverseLerp(0, moveTime, moveTimeElpased)));
            moveTimeElpased += Time::Delta();
            if (moveTimeElpased >= moveTime) break;
            co_await NextFrame();
        }
        curPositionIndex = targetPositionIndex;
        SwitchPosition();
        moveTimeElpased = 0;
        co_await Seconds(delayTime);
    }
}

void MovingThingBase::Stop() {
    LevelObjectBase::Stop();
    movingCorr.Stop();
}

void MovingThingBase::OnReturnToPool() {
    Stop();
    moveTimeElpased = 0;
    LevelObjectBase::OnReturnToPool();
}

}  // namespace TrayGame
