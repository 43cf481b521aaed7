/// Lines of text about the run, for tuning. They show only with GameManager::DrawChunkDebugInfo.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"

// Subscribes a set of labels to the run's values through two overloads of Follow: one for the
// generator, for the component's whole lifetime, and one for the current player, redone whenever
// the player changes.
class Text;

namespace TrayGame {

class ChunkGenerator;
class GameManager;
class PlayerController;

class TrayGameDebugInfo : public Component, public IDependency {
public:
    Ref<SceneObject> debugInfoRoot;
    Ref<Text> playTimeLabel, milestoneInfoLabel, playerSpeedLabel, scoreMultipler, modificatorsLabel;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { playerDisposable.Dispose(); }

private:
    void Follow(const ChunkGenerator& generator, const Lifetime& lifetime);
    void Follow(const Ref<PlayerController>& player);
    void ShowModificators();

    Ref<GameManager> gameManager;
    // Holds only the current player's subscription, and is cleared at each change of player.
    Lifetime playerDisposable;
};

}  // namespace TrayGame
