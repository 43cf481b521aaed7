/*
 * Handles a player item's contact: bursts the obstacle if the manager says so, reports the item
 * for killing unless the level object is already broken, then marks the obstacle as used. That
 * disarms it, and through IsBrokenByPlayer the rest of its level object, until Restore.
 */
#include "minigames/tray/objects/Obstacle.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/Chunk.h"
#include "minigames/tray/objects/LevelObjectBase.h"
#include "minigames/tray/objects/ObstacleDestruction.h"
#include "minigames/tray/player/PlayerItem.h"

namespace TrayGame {

void Obstacle::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    gameManager = container.GetService<GameManager>();
    destruction = GetComponent<ObstacleDestruction>();
}

void Obstacle::OnTriggerEnter(Collider& other) {
    if (isTriggered || other.Object().Tag() != PlayerItem::Tag) return;
    // Relies on every object with this tag carrying a PlayerItem.
    PlayerItem& item = *other.GetComponent<PlayerItem>();
    if (gameManager->ShouldBreakObstacle(item))
        Destruction(item.ItemRigidBody().Position(), item.ItemRigidBody().velocity);
    // Must come before isTriggered is set: IsBrokenByPlayer counts this obstacle too, and would
    // then always suppress the kill.
    if (!levelObjectOwner->IsBrokenByPlayer()) gameManager->KillPlayerItem(item, this);
    isTriggered = true;
}

void Obstacle::Destruction(Vec3 origin, Vec3 velocity) {
    if (destruction) destruction->DestroyObstacle(origin, Normalized(velocity));
}

void Obstacle::Break() {
    // Poses as a hit from one unit back along Axis::Right, so the pieces are pushed that way.
    Destruction(Object().Position() - Axis::Right, Axis::Right);
    isTriggered = true;
}

void Obstacle::Restore() {
    isTriggered = false;
    if (destruction) destruction->Restore();
}

std::string Obstacle::ObstacleLocation() const {
    if (!levelObjectOwner || !levelObjectOwner->ChunkOwner()) return "Unknown_0";
    return levelObjectOwner->ChunkOwner()->Object().Name() + "_" + std::to_string(levelObjectOwner->LocalPositionX);
}

}  // namespace TrayGame
