/// A trigger volume of a level object that hurts the first item to touch it.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"

namespace TrayGame {

class GameManager;
class LevelObjectBase;
class ObstacleDestruction;

/// With an ObstacleDestruction on its object it also bursts.
class Obstacle : public Component, public IDependency {
public:
    bool IsTriggered() const { return isTriggered; }
    void SetOwner(Ref<LevelObjectBase> levelObject) { levelObjectOwner = std::move(levelObject); }
    /// Its chunk's name and its x there, as in "Hurdles_40".
    std::string ObstacleLocation() const;

    /// Bursts and disarms it without a contact.
    void Break();
    void Restore();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Destruction(Vec3 origin, Vec3 velocity);

    Ref<ObstacleDestruction> destruction;
    Ref<LevelObjectBase> levelObjectOwner;
    Ref<GameManager> gameManager;
    bool isTriggered = false;
};

}  // namespace TrayGame
