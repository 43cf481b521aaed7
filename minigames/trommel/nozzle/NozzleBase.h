/// The player's water nozzle on the drum's axis, whose arm swings its jets round the drum, and the jets' common base.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/core/ClassWide.h"

class DependancyContainer;
class SimpleTemplatePool;

namespace TrommelGame {

class GameManager;
class JetBase;
class StoneBase;

/// Turns about the world's forward axis. Its jets are its children, so they turn with it.
class NozzleBase : public Component, public IDependency {
public:
    /// One aim for all nozzles, so that it survives a swap. 0 and 1 are the two ends of the arc.
    static inline ClassWide<float> posPercent{0.5f};

    Ref<SceneObject> jetTemplate;
    Ref<SceneObject> jetsRoot;  ///< Its offset from the nozzle is the arm; its children are where jets go.
    float controlRange = 270;   ///< Degrees of the arc.
    float moveMaxSpeed = 25;
    float moveMinSpeed = 7;
    float moveSmoothTime = 0.2f;
    bool blocked = false;
    Vec2 blockedLimits{0, 0};
    float blockedRoatedSpeed = 0.1f;
    float rotatedSpeed = 10;
    Vec2 rotatedLimits{-120, 120};
    Vec3 controlDefaultPosDir{0, -1, 0};

    Ref<SceneObject> JetsRoot() const { return jetsRoot; }
    /// The arm's length across the drum.
    float ControlRadius() const;
    /// True for a nozzle without jets.
    bool JetEnabled() const;
    void SetJetEnabled(bool enabled);
    /// 220 without a particle jet.
    float JetsDamage() const;
    void SetJetsDamage(float damage);
    const std::vector<Ref<JetBase>>& Jets() const { return jetsList; }

    void MoveLeft();
    void MoveRight();
    void MoveEnd();
    /// One frame of turning while a button is held.
    void OnTouchMove(bool rightDir);
    /// Aims at a point of the arc; values beyond 0..1 aim at its ends.
    void PosPercent(float percent);
    float GetPosPercent() const { return *posPercent; }
    /// Points the nozzle's down axis along `dir`.
    void RotateDir(Vec3 dir);
    void CreateJets();
    SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, const Ref<SceneObject>& parent);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnCreate() override;
    void OnStart() override { CreateJets(); }
    void OnFrame() override;

private:
    std::vector<Ref<SceneObject>> jetSpawnPoints;
    std::vector<Ref<JetBase>> jetsList;
    Ref<DependancyContainer> container;
    float controlArcDegRange = 270;
    float moveTargetSpeed = 0;
    float moveAccel = 0;
    float smoothedMoveSpeed = 0;
};

class NozzleDefault : public NozzleBase {};
class NozzleDouble : public NozzleBase {};

class JetBase : public Component, public IDependency {
public:
    Ref<SimpleTemplatePool> pool;

    bool Enabled() const { return jetEnabled; }
    void SetEnabled(bool enabled) {
        jetEnabled = enabled;
        OnJetEnabled(enabled);
    }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnFrame() override {
        if (jetEnabled) Spawn();
    }

protected:
    friend class NozzleBase;
    virtual void OnJetEnabled(bool /*state*/) {}
    virtual void Spawn() {}
    virtual void OnNozzleChanged(const Ref<NozzleBase>& /*nozzle*/) {}

    Ref<TrommelGame::GameManager> gameManager;
    Ref<DependancyContainer> container;
    bool jetEnabled = false;
};

/// Where the jets' streams bend to: the nozzle is the drum's centre, and the arm's length the stream's distance from
/// it.
struct JetTail {
    struct SplineData {
        Vec3 pos{0};
        Vec3 dir{0, 0, 1};
    };

    std::vector<Vec3> points;
    std::vector<Vec3> velocitys;
    float stepLen = 1;
    float smoothTime = 0.1f;

    void Allocate(int pointCount, float length, float speed);
    /// Each point chases the circle position of the one before it, at an absolute depth.
    void Move(Vec3 jetPosition, Vec3 trommelCenter, float nozzleWorkingRadius, float deltaTime);
    /// False past the last segment.
    bool GetPosByLen(float len, SplineData& data) const;
};

}  // namespace TrommelGame
