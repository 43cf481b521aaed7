/*
 * Runs the rules of a city run: state changes freeze or release time and the goose, strikes cost
 * attempts, and the last destroyed building moves the run on to the next platform or level. A
 * strike goes through OnStrike and AttemptFailed to either the end of the run or StrikeRecovery,
 * which rearms the goose. A cleared platform goes from CheckBuildingsLeft through
 * OnPlatformCleared to LeavePlatform. Three flags (struck, in transition, game over) keep these
 * paths from starting twice or overlapping, and the delayed steps run as routines.
 */
#include "minigames/city_smash/GameManager.h"

#include "app/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/ForestController.h"
#include "minigames/city_smash/GooseController.h"
#include "minigames/city_smash/LevelManager.h"
#include "minigames/city_smash/PlayerController.h"
#include "minigames/framework/AudienceMasterController.h"
#include "ui/widgets/EffectsPool.h"

namespace CitySmash {

namespace {
using enum MinigameStates;

constexpr float HonkPitch = 0.8f;
constexpr float HurtPitch = 0.8f;
constexpr double SecondHonkDelay = 0.3;

// The three lookups below can give null, so callers test each result. Goose is the player's
// movement and activation; Bazooka is the controller that lowers and raises the weapon.
Ref<PlayerController> Goose() { return *PlayerController::Instance; }
Ref<GooseController> Bazooka() { return *GooseController::Instance; }
Ref<LevelManager> Levels() { return *LevelManager::Instance; }
}  // namespace

void GameManager::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameManager::DependencyInitialize(container, lifetime);
    // Kept because the state subscription is made only later, in StartGame, and has to end with
    // this lifetime.
    _containerLifetime = lifetime;
    _effectsPool = container.GetService<EffectsPool>();
}

void GameManager::StartGame() {
    MinigameManager::StartGame();
    _minigameState.Subscribe([this](MinigameStates state) { OnGameStateChanged(state); }).AddTo(_containerLifetime);
    // The city moves behind the rules and the countdown.
    Time::SetScale(1);
    if (_audienceController) _audienceController->Clap();
    if (const auto goose = Goose()) goose->StoreMinigameManagerReference(*this);
}

void GameManager::OnGameStateChanged(MinigameStates state) {
    switch (state) {
        case Init:
        case Rules:
        case Pause:
        case Results:
        case Countdown: return OnPause();
        case Active:
        case Continue: return OnContinue();
        case PlayerDeath: ClearBalls(); return OnPause();
    }
}

void GameManager::OnPause() {
    if (_touchZone) _touchZone->SetActive(false);
    if (const auto goose = Goose()) goose->DeactivatePlayer(false);
    Time::SetScale(0);
}

void GameManager::OnContinue() {
    if (_touchZone) _touchZone->SetActive(true);
    if (const auto goose = Goose()) goose->MovePlayer();
    Time::SetScale(1);
    // Lifts the strike lock as well, so the next hit counts at once.
    _isStruck = false;
}

// Balls.

void GameManager::AddBall(BallBehaviour& ball) { _balls.emplace_back(ball); }

void GameManager::RemoveBall(const BallBehaviour& ball) {
    std::erase_if(_balls, [&ball](const Ref<BallBehaviour>& kept) { return kept.Get() == &ball; });
}

void GameManager::ClearBalls() {
    // Each explosion may take the ball out of the list.
    const std::vector<Ref<BallBehaviour>> balls = std::exchange(_balls, {});
    // The strike ball is spared the explosion but still leaves the list, since the whole list was
    // taken above.
    for (const Ref<BallBehaviour>& ball : balls) {
        if (ball && ball != _strikeBall) ball->ForceExplode();
    }
    // Drops whatever was added while the balls exploded.
    _balls.clear();
}

// Strikes.

void GameManager::Ricochet() {
    if (_isInvulnerabilityActive.Value()) return;
    // Without this stop, the earlier routine would set time back to full speed in the middle of
    // the new slowdown.
    _slowMotionRoutine.Stop();
    _slowMotionRoutine = StartRoutine(SlowMotion());
}

Routine GameManager::SlowMotion() {
    Time::SetScale(_timeScaleMod);
    // The wait itself runs in slowed time: 0.5 seconds at a scale of 0.15 last about 3.3 real
    // seconds.
    co_await Seconds(_ricochetDelay);
    Time::SetScale(1);
}

void GameManager::OnStrike() {
    if (_isInvulnerabilityActive.Value() || _isStruck) return;
    // Set before the attempt is taken, so that further hits during the recovery cost nothing.
    // StrikeRecovery, OnContinue and GameOverPresentation clear it.
    _isStruck = true;
    if (_audienceController) _audienceController->Sad();
    AttemptFailed();
    PlayRandom(_soundfireworkExplosions);
    PlayRandom(_soundGooseHurts, 1, HurtPitch);
    if (_featherBurst) _featherBurst->Play();
}

// Does not look at the strike lock itself; only OnStrike does. Both outcomes begin with the goose
// stopped and its bazooka lowered.
void GameManager::AttemptFailed() {
    // From FinishGame on, a frame before Results, nothing more is lost.
    if (IsFinished() || _isInvulnerabilityActive.Value()) return;
    ResetActiveBoostersOnDeath();
    _attemptsLeft.Set(_attemptsLeft.Value() - 1);
    _gameTimeSecondsLeft.Set(SecondsLeftAfterLostAttempt);
    if (const auto goose = Goose()) goose->DeactivatePlayer(false);
    if (const auto bazooka = Bazooka()) bazooka->DeactivateBeam();

    // Going from 3 attempts to 2 leads to the recovery below; going from 1 to 0 ends the run here,
    // provided the time just set is above zero.
    if (_attemptsLeft.Value() <= 0 && _gameTimeSecondsLeft.Value() > 0) {
        if (const auto goose = Goose()) goose->GameOverAnim();
        GameOver();
        return;
    }
    ClearBalls();
    // A recovery still waiting from before would otherwise rearm the goose too early.
    _strikeRoutine.Stop();
    _strikeRoutine = StartRoutine(StrikeRecovery());
}

Routine GameManager::StrikeRecovery() {
    if (const auto levels = Levels()) levels->PlayerHitPlatformTrigger();
    co_await Seconds(_strikeDelay);
    _isStruck = false;
    if (const auto goose = Goose()) goose->ActivatePlayer(false);
    if (const auto bazooka = Bazooka()) bazooka->ActivateBeam();
}

// Platforms and levels.

void GameManager::CheckBuildingsLeft(SceneObject& building) {
    // Dead references go too, so a building that vanished some other way cannot keep the platform
    // from counting as cleared.
    std::erase_if(Buildings, [&building](const Ref<SceneObject>& kept) { return !kept || kept.Get() == &building; });
    Destroy(Ref(building));
    if (Buildings.empty()) OnPlatformCleared();
}

void GameManager::OnPlatformCleared() {
    if (_isInTransition || _isGameOver) return;
    // Held until LeavePlatform ends; meanwhile neither a second clearing nor a game over gets
    // through.
    _isInTransition = true;
    ClearObjects();
    if (const auto levels = Levels()) {
        // Needs the index of the platform just cleared, so it must come before the increment
        // below. The lawn is likewise chosen by the level not yet increased: level 7 with 5 tiles
        // grows tile 2.
        levels->DeactivatePlatform(_currentPlatformIndex);
        // A cleared block makes room for a lawn of the park.
        if (const Ref<ForestController> park = *ForestController::Instance; park && !park->_parkFloorTiles.empty())
            park->ActivateForestBlock(levels->LevelIndex() % static_cast<int>(park->_parkFloorTiles.size()));
    }
    if (const auto bazooka = Bazooka()) bazooka->DeactivateBeam();
    if (!_soundGooseHonks.empty()) StartRoutine(HonkTwice());

    ++_currentPlatformIndex;
    if (_audienceController) _audienceController->CheerBoost(true);
    ToggleIsBoosterInteractable(false);
    // The comparison is made now, after the increment: with one platform per level, the first
    // clearing gives 1 >= 1 and completes the level.
    StartRoutine(LeavePlatform(_currentPlatformIndex >= _maxPlatformNum));
}

Routine GameManager::HonkTwice() {
    PlayRandom(_soundGooseHonks, 1, HonkPitch);
    co_await Seconds(SecondHonkDelay);
    PlayRandom(_soundGooseHonks, 1, HonkPitch);
}

Routine GameManager::LeavePlatform(bool isLevelCleared) {
    // Without a wait the next step comes in the same frame.
    const float wait = isLevelCleared ? _levelCompleteDelayTotal : _platformClearedDelayTotal;
    if (wait > 0) co_await Seconds(wait);
    if (!isLevelCleared) {
        if (const auto goose = Goose()) goose->MovePlayer();
    } else {
        // The level number, and with it the platform tier, is raised before the goose is sent up.
        if (const auto levels = Levels()) levels->IncreaseLevelIndex();
        if (const auto goose = Goose()) goose->MovePlayerUp(true);
        _currentPlatformIndex = 0;
    }
    _isInTransition = false;
}

void GameManager::ClearObjects() {
    if (const auto goose = Goose()) goose->DeactivatePlayer(true);
    ClearBalls();
    // Only forgets the buildings; nothing is destroyed here.
    Buildings.clear();
}

void GameManager::OnGameOver() {
    if (_isGameOver || _isInTransition || _isInvulnerabilityActive.Value()) return;
    _isGameOver = true;
    ClearObjects();
    if (const auto bazooka = Bazooka()) bazooka->DeactivateBeam();
    _currentPlatformIndex = 0;
    StartRoutine(GameOverPresentation());
}

Routine GameManager::GameOverPresentation() {
    co_await Seconds(_gameOverDelay);
    if (const auto goose = Goose()) goose->MovePlayerUp(false);
    _isStruck = false;
}

// With the default delays and a park of 2.3 seconds, both waits become 2.8. Until this is called
// they are 0 and LeavePlatform does not wait.
void GameManager::SetMoveDelay(float forestAppearTimer) {
    _platformClearedDelayTotal = _platformClearedDelay + forestAppearTimer;
    _levelCompleteDelayTotal = _levelCompleteDelay + forestAppearTimer;
}

void GameManager::OnContinueGameAccepted() {
    if (const auto goose = Goose()) goose->ResetPlayer();
    MinigameManager::OnContinueGameAccepted();
}

// The duration is ignored: the flag stays until the next call. While it is set, ricochets,
// strikes, lost attempts and game over are all turned away.
void GameManager::OnInvulnerabilityToggle(bool isInvincible, float /*duration*/) {
    _isInvulnerabilityActive.Set(isInvincible);
}

// Sounds.

void GameManager::Play(const SoundRegistryBind& sound, float volume, float pitch) const {
    if (soundManager && !sound.IsEmpty())
        soundManager->PlaySound(sound.GetValue(), PlayModes::Single, SoundOutputMixers::Effects, volume, pitch);
}

void GameManager::PlayRandom(const std::vector<SoundRegistryBind>& sounds, float volume, float pitch) const {
    // The empty check has to come before the pick, which needs at least one sound.
    if (soundManager && !sounds.empty()) Play(Random::Pick(sounds), volume, pitch);
}

}  // namespace CitySmash
