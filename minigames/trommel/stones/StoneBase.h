/// The stones that the water wears down: pulled along their wave's path, pressed to the drum, pushed by the jets.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "minigames/framework/MinigameScoreData.h"
#include "minigames/trommel/TrommelKinds.h"

class PhysicsBody;
class SphereCollider;
namespace Audio {
class SoundManager;
}
namespace MinigameCommons {
class IMinigameManager;
}

namespace TrommelGame {

class CameraController;
class GameManager;
class StoneChunkItem;
class StoneView;

/// A stone and its sphere are one object. Health may fall below 0; the stone breaks once.
class StoneBase : public Component, public IDependency {
public:
    enum class State { Solid, Cracked };

    static constexpr auto StoneCountParam = "STONECOUNT";
    static constexpr auto RedStoneCountParam = "REDSTONECOUNT";
    static constexpr float OutwardForce = 100;

    bool randomBreakSound = false;  ///< Chooses the rattling break over the plain one.
    int stoneViewIndex = 0;
    std::vector<Ref<StoneView>> stoneViews;
    Ref<SphereCollider> sphereCollider;
    int healthMax = 100;
    bool canFailGame = false;  ///< A red stone: letting it escape costs an attempt.
    float moveTime = 0;        ///< Seconds of its path; it breaks by itself after twice that.
    float maxForceDist = 0.5f;
    float maxForceAmount = 2;

    const Property<State>& StoneState() const { return _state; }
    bool CanFailGame() const { return canFailGame; }
    float HealthCurrent() const { return healthCurrent; }
    int HealthMax() const { return healthMax; }
    Ref<StoneChunkItem> Owner() const { return _chunkOwner; }

    void Destruction(float damage, bool byPlayer);
    /// Only `dir.z` counts: it sets how hard the stone is pushed aside round the drum.
    void DropAffection(Vec3 dir, float sideForce, float backForce);
    /// Counts in the run's data at every call.
    void BreakStone(bool byPlayer);
    /// Makes the physics fit a wave that runs at `scale` times its pace.
    void TimingsScale(float scale);
    void Setup(Ref<StoneChunkItem> chunkOwner, float pathSeconds);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { _state.Dispose(); }
    void OnPhysicsStep() override;

protected:
    virtual void OnCleaned(bool /*byPlayer*/) {}

    Ref<TrommelGame::GameManager> gameManager;
    Ref<Audio::SoundManager> _soundManager;

private:
    void OnStateChanged(State state);

    Ref<StoneChunkItem> _chunkOwner;
    Property<State> _state{State::Solid};
    Ref<PhysicsBody> rigidBody;
    float healthCurrent = 100;
    float lifeTimeElpased = 0;
    bool _brokenByPlayer = false;
};

/// Pays its points when the player breaks it.
class StoneCommon : public StoneBase, public IMinigameScoresEmitter {
public:
    int scoreAmount = 1;

    int ScoreAmount() const { return scoreAmount; }
    bool IsMultiplierNeeded() const override { return true; }
    Vec3 GetEmitWorldPosition() const override { return Object().Position(); }
    std::string GetEmitterType() const override { return "stone"; }

protected:
    void OnCleaned(bool byPlayer) override;
};

/// The stone of boss waves.
class StoneBossCommon : public StoneBase, public IMinigameScoresEmitter {
public:
    int scoresAmount = 0;

    int ScoreAmount() const { return scoresAmount; }
    bool IsMultiplierNeeded() const override { return true; }
    Vec3 GetEmitWorldPosition() const override { return Object().Position(); }
    std::string GetEmitterType() const override { return "stone"; }

protected:
    void OnCleaned(bool byPlayer) override;
};

/// Wears down every stone near it when it breaks, whatever broke it: the further a stone, the harder.
class StoneBomb : public StoneBase {
public:
    int healthDamage = 300;
    float explosionForce = 500;
    float explosionRadius = 7;
    Ref<CameraController> camCtrl;

protected:
    void OnCleaned(bool byPlayer) override;
};

/// Carries a bonus that nothing grants yet.
class StoneBonus : public StoneBase {
public:
    BonusTypes bonusType = BonusTypes::None;
    BonusActivationType bonusActivationType = BonusActivationType::Automatic;
};

class StoneBonusDoubleScore : public StoneBonus {};
class StoneBonusDoubleStream : public StoneBonus {};
class StoneBonusForceWave : public StoneBonus {};
class StoneBonusMoney : public StoneBonus {};
class StoneBonusTimeSlow : public StoneBonus {};

/// At the near end of the drum: a red stone that gets here costs an attempt, and every stone breaks unpaid.
class MissedStoneDestroyer : public Component, public IDependency {
public:
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<MinigameCommons::IMinigameManager> _miniGameManager;
    Ref<CameraController> cameraController;
};

}  // namespace TrommelGame
