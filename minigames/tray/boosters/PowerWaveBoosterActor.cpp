/*
 * Sends waves ahead of the player and breaks the obstacles between the two. Triggering puts the
 * waves in place, the active state sweeps at a fixed distance, and the cooldown starts a routine
 * that sweeps further out until its time is up. The waves are drawn at a smoothed x, while
 * breaking uses the exact distance from the player, so the picture may trail the effect slightly.
 */
#include "minigames/tray/boosters/PowerWaveBoosterActor.h"

#include "engine/animation/SmoothDamp.h"
#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/Chunk.h"
#include "minigames/tray/course/ChunkGenerator.h"

namespace TrayGame {

namespace {
/// Where the wave of a line that is not there waits.
constexpr float OutOfSightHeight = 200;
}  // namespace

void PowerWaveBoosterActor::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameBoosterActor::DependencyInitialize(container, lifetime);
    _gameManager = container.GetService<GameManager>();
    _chunkGenerator = container.GetService<ChunkGenerator>();
    CreateWaves();
}

void PowerWaveBoosterActor::CreateWaves() {
    // Made once and used again for later triggers. The place in the array is also the index of the
    // line that the wave follows.
    for (auto& wave : _particleInstances)
        wave = Instantiate(*_waveParticlesPrototype, _playerWorldPos, NoRotation, Object());
}

void PowerWaveBoosterActor::PlayWaves() {
    for (const auto& wave : _particleInstances) {
        // Switching off first makes the next call a real change, even for a wave still showing
        // from an earlier use.
        wave->SetActive(false);
        wave->SetActive(true);
    }
}

void PowerWaveBoosterActor::StateTriggered() {
    MinigameBoosterActor::StateTriggered();
    // Set without smoothing, or the waves would glide in from where the last use left them.
    UpdateWavePos(_levelObjectsBreakDistance, true);
    PlayWaves();
    MoveWavesVisual();
}

void PowerWaveBoosterActor::ActiveStateUpdate() {
    // A final run left from an earlier use would push the waves to its own distance and, at its
    // end, switch them off in the middle of this one.
    _finalRunRoutine.Stop();
    Sweep(_levelObjectsBreakDistance);
}

void PowerWaveBoosterActor::StateCooldown() {
    _finalRunRoutine.Stop();
    _finalRunRoutine = StartRoutine(FinalRunCorr());
    MinigameBoosterActor::StateCooldown();
}

Routine PowerWaveBoosterActor::FinalRunCorr() {
    for (float elapsed = 0; elapsed < _finalRunTime; elapsed += Time::Delta()) {
        // Starts at the active state's distance, so there is no jump between the two. With the
        // defaults, the reach is 64 at first, 94 after one second and close to 109 at the end.
        Sweep(_levelObjectsBreakDistance + _finalRunVelocity * elapsed);
        co_await NextFrame();
    }
    for (const auto& wave : _particleInstances) wave->SetActive(false);
}

void PowerWaveBoosterActor::Sweep(float distance) {
    // The remembered position would stand still without a player, so the sweep stops altogether.
    if (!_gameManager->Player()) return;
    UpdateWavePos(distance, false);
    MoveWavesVisual();
    BreakObstaclesAheadOnDist(_playerWorldPos, distance);
}

void PowerWaveBoosterActor::UpdateWavePos(float offset, bool instant) {
    if (!_gameManager->Player()) return;
    _playerWorldPos = _gameManager->PlayerPosition();
    const float target = _playerWorldPos.x + offset;
    _wavePosX = instant ? target : SmoothDamp(_wavePosX, target, _smoothVelocity, _smoothTime, Time::Delta());
}

void PowerWaveBoosterActor::MoveWavesVisual() {
    const Ref<Chunk> chunk = _chunkGenerator->GetChunkOnPositionX(_wavePosX);
    // With no chunk under the wave's x there is no line to follow, and the waves stay where they
    // were.
    if (!chunk) return;
    for (int i = 0; i < std::ssize(_particleInstances); ++i) {
        auto [position, lookDir] = chunk->GetSplineData(i, _wavePosX);
        // There are two waves but a chunk may have one line. The spare wave is lifted out of view
        // and not switched off, so it comes back by itself when a chunk with two lines follows.
        if (i >= chunk->LinesCount()) position.y += OutOfSightHeight;
        // Leaves out z, so a wave tilts with the slope of its line but does not turn sideways.
        MoveWaveVisual(i, position, Normalized(Vec3(lookDir.x, lookDir.y, 0)));
    }
}

void PowerWaveBoosterActor::MoveWaveVisual(int waveIndex, Vec3 worldPos, Vec3 lookDir) {
    _particleInstances[waveIndex]->SetPosition(worldPos).SetRotation(LookRotation(lookDir));
}

void PowerWaveBoosterActor::BreakObstaclesAheadOnDist(Vec3 origin, float distance) {
    _chunkGenerator->BreakObstaclesBetween(origin.x, origin.x + distance);
}

}  // namespace TrayGame
