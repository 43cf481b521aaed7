/// The player: an invisible carrier that runs along the ground, with one or two lines of items in tow.
#pragma once

#include "app/audio/SoundRegistryBind.h"
#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/animation/Curve.h"
#include "engine/reactive/ObservableList.h"
#include "minigames/framework/MinigameStates.h"
#include "minigames/tray/TrayGameConfig.h"

class DependancyContainer;
class ParticleSystem;
namespace Audio {
class SoundManager;
}

namespace TrayGame {

class GameManager;
class PlayerItem;
class PlayerItemsPool;
class PlayerLine;

class PlayerController : public Component, public IDependency, public ITypeProvider {
public:
    /// How far each of two lines runs from the middle.
    static constexpr float LineZ = 16;

    SoundRegistryBind jumpSet, landSet;
    Ref<SceneObject> groundIdleParticleTemplate;     ///< Runs under each head that is on the ground.
    Curve _collisionFadeCurve = Curve::Constant(1);  ///< The items' opacity over the safe time after a hit.
    float movementSpeedSmoothTime = 1;               ///< Seconds.
    float minLandingSoundPeriod = 0.3f;

    bool IsMovementEnabled = false;
    float GravityDefault = -400;
    float MovementSpeed = 50;  ///< When cruising.
    float TargetMovementSpeed = 0;
    float CurrentMovementSmoothTime = 0;
    Property<int> MovementSpeedCurrentInt;  ///< Rounded up.
    Property<bool> IsDead;
    Property<bool> IsPaused;  ///< Also stops game time.

    float ItemsInterval() const { return itemsInterval; }
    float MovementSpeedCurrent() const { return movementSpeedCurrent; }
    void SetMovementSpeedCurrent(float speed);
    void SetDefaultSpeedParams();
    float PositionX() const { return positionX; }
    Vec3 GroundPosition() const { return groundPos; }
    const ObservableList<Ref<PlayerLine>>& PlayerLines() const { return playerLines; }
    const Property<int>& PlayerItemsCount() const { return playerItemsCount; }
    float CalculateFadeValue(float time) const { return _collisionFadeCurve.Evaluate(time); }
    Ref<PlayerLine> GetPlayerLineWithItem(PlayerItem& item) const;

    void CreateInitialItems();
    /// Deals them to the lines in turn, from the first.
    void AddPlayerItems(int count);
    PlayerItem& CreatePlayerItem(PlayerLine& line);
    void AddPlayerItem(PlayerItem& item, PlayerLine& toLine);
    /// A head takes its tail with it and costs an attempt. It dies itself only if another line goes on.
    void RemovePlayerItem(PlayerItem& item);
    void RemoveAllItems();

    /// Every second item moves to a new line, in reverse order.
    void Split();
    /// The second line's items join the first, in reverse order.
    void Combine();
    void TryToJump();
    void TryToSuperJump(Vec3 targetPos, float jumpHeight);
    void PlayerLineGroundStateChanged(PlayerLine& line, bool isOnTheGround);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    struct GroundEffects {
        std::vector<Ref<ParticleSystem>> GroundParticles;
        Ref<SceneObject> ProxyTransform;
        bool enabled = false;

        void SetEnabled(bool value);
    };

    bool IsRunning() const { return IsMovementEnabled && !IsDead.Value() && !IsPaused.Value(); }
    void OnStateChanged(MinigameStates state);
    void Paused(bool isPaused);
    PlayerLine& CreatePlayerLine();
    void OnLinesCountChanged();
    void RemoveTail(PlayerLine& line);
    void ClearDead();
    void Recount();
    void MoveGroundEffects();
    void PlayLandingSound();
    void PlaySound(const std::string& key) const;

    float itemsInterval = 5;
    float movementSpeedCurrent = 0;
    float movementSpeedVelocity = 0;
    float positionX = 0;
    float elpasedTimeFromPrevLandingSound = 0;
    Vec3 groundPos{0};
    std::vector<GroundEffects> groundEffects;  ///< One for each line.
    ObservableList<Ref<PlayerLine>> playerLines;
    Lifetime playerLinesDisposable;
    Property<int> playerItemsCount;
    PlayerSettings playerSettings;
    Ref<PlayerItemsPool> itemsPool;
    Ref<GameManager> gameManager;
    Ref<Audio::SoundManager> _soundManager;
    Ref<DependancyContainer> _container;
};

}  // namespace TrayGame
