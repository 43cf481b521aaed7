/// Pays for the time spent playing, in whole points, at the present milestone's rate.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "minigames/framework/MinigameScoreData.h"

namespace TrayGame {

// Holds the state of a score source that counts up over time: two subscriptions set the switch and
// the rate, and the frame step reads both.
class GameManager;

class GameTimeScoresEmitter : public Component, public IDependency, public IMinigameScoresEmitter {
public:
    int ScoreAmount() const { return 0; }
    bool IsMultiplierNeeded() const override { return true; }
    Vec3 GetEmitWorldPosition() const override { return Object().Position(); }
    std::string GetEmitterType() const override { return "gameTime"; }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnFrame() override;

private:
    // Points earned but not yet paid; below 1 once a frame step is done.
    float _scoreAccumulativePart = 0;
    Ref<GameManager> _gameManager;
    bool _isEmissionEnabled = false;
    // Zero until the chunk generator gives a rate, so nothing builds up before that.
    float _milestoneScoreMultiplier = 0;
};

}  // namespace TrayGame
