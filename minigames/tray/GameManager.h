/// The tray's run controller: it makes the player, and decides what a contact with an obstacle costs.
#pragma once

#include "minigames/framework/ChunkGameManager.h"
#include "minigames/tray/TrayGameConfig.h"

namespace TrayGame {

class ChunkGenerator;
class GameTimeScoresEmitter;
class Obstacle;
class PlayerController;
class PlayerItem;
class PlayerLine;

/// The score multiplier is the number of items that the player has.
class GameManager : public ChunkGameManager {
public:
    static constexpr auto Tokens_key = "TrayGame_tokens";
    static inline ClassWide<bool> DrawChunkDebugInfo;

    bool DrawLevelGenerationInfo = false;
    Ref<SceneObject> playerTemplate;
    Ref<SceneObject> startPoint;
    float _collisionInvulnerabilityTimer = 2;  ///< Seconds of safety after a head has been hit.
    std::shared_ptr<ConfigScriptable> localGameConfig;

    std::string MinigameKey() const override { return MinigameName_TrayGame_Key; }
    float CollisionInvulnerabilityTimer() const { return _collisionInvulnerabilityTimer; }
    const TrayGameConfig& LocalGameConfig() const { return localGameConfig->Config; }
    const Property<Ref<TrayGame::PlayerController>>& PlayerController() const { return _playerController; }
    /// Empty before the run and after it.
    Ref<TrayGame::PlayerController> Player() const { return _playerController.Value(); }
    /// Without a player, where it was when last asked for.
    Vec3 PlayerPosition();
    bool IsPlayerHasShield() const;
    /// Whenever a modificator comes or goes.
    Observable<> ModificatorsChanged() const;

    void PlayerJump();
    PlayerItem& AddItemToPlayer(PlayerLine& line);
    void AddPlayerItems(int count);
    /// False for the contact that ends the run.
    bool ShouldBreakObstacle(const PlayerItem& item) const;
    void KillPlayerItem(PlayerItem& item, const Ref<Obstacle>& obstacle);

    void StartGame() override;
    void OnContinueGameAccepted() override;
    void FinishGame() override;
    void OnInvulnerabilityToggle(bool isInvincible, float duration) override;
    void PauseGame(bool isPaused) override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    void OnAttemptFailed(int attemptsCurrent, int attemptsPrev);
    void CreatePlayer();
    TrayGame::PlayerController& SpawnPlayer(Vec3 spawnPosition);
    void OnPlayerDeath(TrayGame::PlayerController& player, bool isDead);
    void SetPlayerPaused(bool isPaused);
    void PlayerCollisionInvulnerabilityEnable(bool enable);
    Routine PlayerCollisionInvulnerabilityCorr();

    Ref<ChunkGenerator> _chunkGenerator;
    Property<Ref<TrayGame::PlayerController>> _playerController;
    Ref<GameTimeScoresEmitter> _gameTimeScoresEmitter;
    RoutineHandle _collisionInvulnerabilityRoutine;
    Subscription _pendingResume;
    Vec3 _playerPosition{0};
};

}  // namespace TrayGame
