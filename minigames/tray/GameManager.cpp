/*
 * Runs one play session around a single current player, held in a property that other classes read
 * through Player(). StartGame lets chunks spawn and then makes the player, whose item count feeds
 * the score multiplier. A contact goes through ShouldBreakObstacle and KillPlayerItem, which weigh
 * shields, attempts and the short immortality after a head hit. Pausing acts on the player at
 * once, while resuming waits for the state to turn active. FinishGame stops the course and stores
 * the distance before the base class closes the run.
 */
#include "minigames/tray/GameManager.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/DependancyContainer.h"
#include "minigames/tray/GameTimeScoresEmitter.h"
#include "minigames/tray/course/Chunk.h"
#include "minigames/tray/course/ChunkGenerator.h"
#include "minigames/tray/player/PlayerController.h"
#include "minigames/tray/player/PlayerItem.h"

namespace TrayGame {

namespace {
using enum MinigameModificators;
constexpr auto CollectedItemsParam = "COLLECTNUGGETS";
constexpr auto DistanceParam = "DISTANCE";
}  // namespace

void GameManager::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    ChunkGameManager::DependencyInitialize(container, lifetime);
    // Pairwise hands over the old value first and the new one second, so they are swapped here: a
    // fall from 3 to 2 arrives as OnAttemptFailed(2, 3).
    _attemptsLeft.Pairwise()
        .Subscribe([this](const auto& change) { OnAttemptFailed(change.second, change.first); })
        .AddTo(lifetime);
    ForgetTotalScoreOnFirstLaunch();
    _chunkGenerator = container.GetService<ChunkGenerator>();
    _gameTimeScoresEmitter = CreateObject("GameTimeScoresEmitter").AddComponent<GameTimeScoresEmitter>();
    container.Appropriate(_gameTimeScoresEmitter->Object());
    // A lost connection enters the pause without PauseGame.
    _minigameState.Filter([](MinigameStates state) { return state == MinigameStates::Pause; })
        .Subscribe([this] { SetPlayerPaused(true); })
        .AddTo(lifetime);
}

void GameManager::StartGame() {
    ChunkGameManager::StartGame();
    _chunkGenerator->SetAllowSpawn(true);
    Time::SetScale(1);
    CreatePlayer();
}

void GameManager::CreatePlayer() { SpawnPlayer(startPoint->Position()).CreateInitialItems(); }

PlayerController& GameManager::SpawnPlayer(Vec3 spawnPosition) {
    SceneObject& object = _lifetime->Instantiate(*playerTemplate, Object(), spawnPosition, NoRotation);
    const auto player = object.GetComponent<TrayGame::PlayerController>();
    // The player's object owns both subscriptions, so they end with it and a later player starts
    // with its own.
    object.Own(player->IsDead.Subscribe([this, player](bool isDead) { OnPlayerDeath(*player, isDead); }));
    object.Own(player->PlayerItemsCount().Subscribe([this](int count) { _scoreMultiplier.Set(count); }));
    player->IsDead.Set(false);
    player->IsPaused.Set(false);
    // Published after the flags are reset, so whoever watches the property gets a player that is
    // neither dead nor paused.
    _playerController.Set(player);
    return *player;
}

void GameManager::OnPlayerDeath(TrayGame::PlayerController& player, bool isDead) {
    if (isDead) _lifetime->Destroy(player.Object());
}

Vec3 GameManager::PlayerPosition() {
    // The field is refreshed here and nowhere else. FinishGame reads it directly, so the stored
    // distance is as recent as the last call.
    if (const auto player = Player()) _playerPosition = player->Object().Position();
    return _playerPosition;
}

bool GameManager::IsPlayerHasShield() const {
    return Modificators().Contains(Shield) || Modificators().Contains(Shield2);
}

Observable<> GameManager::ModificatorsChanged() const {
    // Drops which modificator changed; listeners have to read the present set again.
    return Modificators().Added().Merge(Modificators().Removed()).Map([] { return Unit(); });
}

void GameManager::PlayerJump() {
    if (const auto player = Player()) player->TryToJump();
}

PlayerItem& GameManager::AddItemToPlayer(PlayerLine& line) {
    IncreaseGameDataParam(CollectedItemsParam, 1);
    return Player()->CreatePlayerItem(line);
}

void GameManager::AddPlayerItems(int count) {
    if (!Player()) return;
    Player()->AddPlayerItems(count);
    // Counted after the player check, so a call without a player adds nothing to the collected
    // total.
    IncreaseGameDataParam(CollectedItemsParam, count);
}

bool GameManager::ShouldBreakObstacle(const PlayerItem& item) const {
    // With 1 attempt left and no shield, a head contact returns false. With 2 attempts, or for an
    // item that is not the head, it returns true, and a shield makes it true in any case.
    const bool isLastChance = item.IsHead() && _attemptsLeft.Value() <= 1;
    return !isLastChance || IsPlayerHasShield();
}

void GameManager::KillPlayerItem(PlayerItem& item, const Ref<Obstacle>&) {
    // An earlier contact of the same physics step may have taken the item already.
    if (item.IsDead().Value() || Modificators().Contains(Immortality) || IsPlayerHasShield()) return;
    // Comes before the removal, so that further contacts already meet the immortality check above.
    // Losing an item that is not the head gives no such pause, and neither does a head hit with 0
    // attempts left.
    if (item.IsHead() && _attemptsLeft.Value() > 0) PlayerCollisionInvulnerabilityEnable(true);
    Player()->RemovePlayerItem(item);
}

void GameManager::PlayerCollisionInvulnerabilityEnable(bool enable) {
    if (enable) {
        // Added and removed under the same source, this object, so the two calls match.
        AddModificator(Immortality, this);
        _collisionInvulnerabilityRoutine = StartRoutine(PlayerCollisionInvulnerabilityCorr());
    } else {
        RemoveModificator(Immortality, this);
    }
}

Routine GameManager::PlayerCollisionInvulnerabilityCorr() {
    // With the default of 2, a hit at second 10 leaves the player open again at second 12.
    co_await Seconds(_collisionInvulnerabilityTimer);
    PlayerCollisionInvulnerabilityEnable(false);
}

void GameManager::OnAttemptFailed(int attemptsCurrent, int attemptsPrev) {
    // Attempts can also rise, and a change from 1 to 2 is no loss, so it is neither sounded nor
    // reported.
    if (attemptsCurrent >= attemptsPrev) return;
    // The chunk under the player names the place of the loss. Without a player or a chunk there,
    // the report carries the text "null".
    const Ref<Chunk> chunk = Player() ? _chunkGenerator->GetChunkOnPositionX(Player()->PositionX()) : nullptr;
    if (soundManager) soundManager->PlaySound(SoundsEnum::minigame_life_lost);
    ReportLostAttempt(chunk ? chunk->Object().Name() : "null");
}

void GameManager::PauseGame(bool isPaused) {
    ChunkGameManager::PauseGame(isPaused);
    if (!Player()) return;
    if (isPaused) return SetPlayerPaused(true);
    // The player stays paused until the state is Active, however long that takes after this call.
    // First ends the wait after one match, so later returns to Active do not release the player
    // through this subscription.
    _pendingResume = _minigameState.First([](MinigameStates state) { return state == MinigameStates::Active; })
                         .Subscribe([this] { SetPlayerPaused(false); })
                         .AlsoEndWith(_sceneTimers);
}

void GameManager::SetPlayerPaused(bool isPaused) {
    if (const auto player = Player()) player->IsPaused.Set(isPaused);
}

void GameManager::OnContinueGameAccepted() {
    ChunkGameManager::OnContinueGameAccepted();
    // Going through a pause holds the player still at once, and the second call then sets up the
    // usual wait for Active.
    PauseGame(true);
    PauseGame(false);
}

void GameManager::OnInvulnerabilityToggle(bool isInvincible, float duration) {
    ChunkGameManager::OnInvulnerabilityToggle(isInvincible, duration);
    if (isInvincible) return;
    // The end of invulnerability takes off both kinds of shield, because IsPlayerHasShield accepts
    // either and one left behind would go on blocking hits.
    RemoveModificator(Shield, this);
    RemoveModificator(Shield2, this);
}

void GameManager::FinishGame() {
    // A second call must not remove items or store the distance again.
    if (IsFinished()) return;
    if (const auto player = Player(); player && !player->IsDead.Value()) player->RemoveAllItems();
    _chunkGenerator->SetAllowSpawn(false);
    _chunkGenerator->StopLevelObjects();
    // Needs no living player, since it uses the remembered position: an x of 123.7 is stored as
    // 123. It is set before the base class finishes the run, so the value is in place by then.
    SetGameDataParam(DistanceParam, TruncateToInt(_playerPosition.x));
    PlayerCollisionInvulnerabilityEnable(false);
    ChunkGameManager::FinishGame();
}

void GameManager::Dispose() {
    // The emitter was made by this class in DependencyInitialize, so it is taken down here. Either
    // reference may still be empty if that step has not run.
    if (_lifetime && _gameTimeScoresEmitter) _lifetime->Destroy(_gameTimeScoresEmitter->Object());
    _playerController.Dispose();
    ChunkGameManager::Dispose();
}

}  // namespace TrayGame
