/// Level objects with a part that goes to and fro through a row of positions.
#pragma once

#include "minigames/tray/objects/LevelObjectBase.h"

namespace TrayGame {

class MovingThingBase : public LevelObjectBase {
public:
    Ref<SceneObject> movingTarget;
    std::vector<Vec3> positions;  ///< At least two.
    int defaultPositionIndex = 0;
    /// Each use draws its timing from these, unless its spawn point sets it.
    Vec2 moveTimeRange{0.5f, 1};
    Vec2 delayTimeRange{0, 1};

    float moveTime = 1;   ///< Seconds from one position to the next.
    float delayTime = 1;  ///< Seconds of rest at each.
    float moveTimeElpased = 0;

    /// Puts the part at that entry, as a local position whatever the kind. Ignores an index that is not there.
    void SetPosition(int index);

    void StartActivity() override;
    void Stop() override;
    void OnCreateFromPool() override;
    void OnReturnToPool() override;

protected:
    virtual void UpdatePosition(Vec3 /*position*/) {}

private:
    void SwitchPosition();
    Routine Move();

    int curPositionIndex = 0;
    int targetPositionIndex = 1;
    bool movingForward = true;
    RoutineHandle movingCorr;
};

class MovingThing : public MovingThingBase {
public:
    LevelObjectTypes LevelObjectType() const override { return LevelObjectTypes::MovingThing; }

protected:
    void UpdatePosition(Vec3 position) override { movingTarget->SetLocalPosition(position); }
};

class TripleMovingThing : public MovingThing {
public:
    LevelObjectTypes LevelObjectType() const override { return LevelObjectTypes::TripleMovingThing; }
};

/// Its positions are angles in the world. SetPosition also moves the part by them, so let it start at zero.
class SimpleCutter : public MovingThing {
public:
    LevelObjectTypes LevelObjectType() const override { return LevelObjectTypes::SimpleCutter; }

protected:
    void UpdatePosition(Vec3 position) override { movingTarget->SetEulerAngles(position); }
};

}  // namespace TrayGame
