/*
 * Raises the player's target speed when the head item enters the box and restores the defaults
 * when it leaves. A clock that runs each frame measures the stay, up to the full speed-up time,
 * and the exit hands its reading over as the smoothing time for slowing down.
 */
#include "minigames/tray/course/AccelerationZone.h"

#include "engine/physics/Collider.h"
#include "minigames/tray/player/PlayerController.h"
#include "minigames/tray/player/PlayerItem.h"

namespace TrayGame {

void AccelerationZone::OnCreate() {
    if (const auto box = GetComponent<BoxCollider>()) box->isTrigger = true;
}

void AccelerationZone::OnEnable() {
    influenceEnabled = false;
    influenceTime = 0;
}

void AccelerationZone::OnFrame() {
    // Counted from zero with time at 0.5, a stay of 0.2 seconds leaves about 0.2 for the
    // slow-down, and one of 3 seconds leaves 0.5.
    if (influenceEnabled) influenceTime = influenceTime < time ? influenceTime + Time::Delta() : time;
}

void AccelerationZone::OnTriggerEnter(Collider& other) {
    const Ref<PlayerItem> head = PlayerItem::HeadOf(other);
    if (!head) return;
    influenceEnabled = true;
    PlayerController& player = *head->PlayerControllerOwner();
    player.TargetMovementSpeed = targetSpeed;
    player.CurrentMovementSmoothTime = time;
}

void AccelerationZone::OnTriggerExit(Collider& other) {
    // Also a head that has died in here, or the speed would stay up for good.
    const Ref<PlayerItem> item = other.GetComponent<PlayerItem>();
    if (!item || !item->IsHead() || !item->PlayerControllerOwner()) return;
    influenceEnabled = false;
    PlayerController& player = *item->PlayerControllerOwner();
    player.SetDefaultSpeedParams();
    player.CurrentMovementSmoothTime = influenceTime;
}

}  // namespace TrayGame
