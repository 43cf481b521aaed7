/// Dirt of an earlier trommel that herds together, jumps and sways, and the screens of the scene it stood in. No scene
/// holds them.
#pragma once

#include "engine/Engine.h"

class PhysicsBody;

namespace TrommelGame {

/// Keeps the pieces tagged "Dirt" to a pace along the depth, and together as a loose group, some each frame.
class DirtController : public Component {
public:
    static constexpr auto DirtTag = "Dirt";

    float moveFactor = 1, speed = 5, tooFar = 10, distanceMin = 1, distanceMax = 3;
    float strengthPos = 1, strengthNeg = 1, distanceMinThreshold = 1, distanceMaxThreshold = 1;
    int updatePerFrame = 15;

    int StartFrom() const { return startFrom; }
    void UpdateOne(SceneObject& target);

    void OnFrame() override;

private:
    int startFrom = 0;
    std::vector<Ref<SceneObject>> actualDirtObjects;
};

class RyxTrommelDirtJumper : public Component {
public:
    float jumpForce = 10;
    float jumpForcePeriod = 2;

    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    Ref<PhysicsBody> curRigid;
    float curTime = 0;
    bool _started = false;
};

class RyxTrommelDirtLeftRightMover : public Component {
public:
    float sideForce = 200;
    float sideForcePeriod = 2;

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<PhysicsBody> curRigid;
};

/// Shows the menu, game or end screen of a prototype scene.
class RyxRunDirtManager : public Component {
public:
    static inline ClassWide<Ref<RyxRunDirtManager>> This;
    Ref<SceneObject> menuGroup, gameGroup, endGroup;

    void OnGameOver();
    void OnMenu() {}

    void OnStart() override { *This = Ref<RyxRunDirtManager>(*this); }
    void OnEnable() override;
};

}  // namespace TrommelGame
