/*
 * Adds frame time multiplied by the current rate to a running sum while the state is Active, and
 * hands the whole points to the game manager.
 */
#include "minigames/tray/GameTimeScoresEmitter.h"

#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/ChunkGenerator.h"

namespace TrayGame {

void GameTimeScoresEmitter::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _gameManager = container.GetService<GameManager>();
    _gameManager->MinigameState()
        .Subscribe([this](MinigameStates state) { _isEmissionEnabled = state == MinigameStates::Active; })
        .AddTo(lifetime);
    container.GetService<ChunkGenerator>()
        ->ScoreMultipler.Subscribe([this](float rate) { _milestoneScoreMultiplier = rate; })
        .AddTo(lifetime);
}

void GameTimeScoresEmitter::OnFrame() {
    if (!_isEmissionEnabled) return;
    _scoreAccumulativePart += Time::Delta() * _milestoneScoreMultiplier;
    if (_scoreAccumulativePart < 1) return;
    const int amount = FloorToInt(_scoreAccumulativePart);
    // The fraction is kept for later frames: a sum of 1.25 pays 1 and leaves 0.25. Without this,
    // short frames would lose most of their points.
    _scoreAccumulativePart -= static_cast<float>(amount);
    _gameManager->AddScores(amount, this);
}

}  // namespace TrayGame
