/// A rig that follows the ground under the player during play, and stays at z 0. The camera is its child.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"

namespace TrayGame {

class ChunkGenerator;
class GameManager;

class CameraController : public Component, public IDependency, public ITypeProvider {
public:
    float smoothTimeX = 0.1f;  ///< Seconds.
    float smoothTimeY = 1;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnLateFrame() override;

private:
    float velocityX = 0, velocityY = 0;
    Ref<ChunkGenerator> chunkGenerator;
    Ref<GameManager> gameManager;
};

}  // namespace TrayGame
