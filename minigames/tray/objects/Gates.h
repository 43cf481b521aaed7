/// The level objects that split the player's line and join it again.
#pragma once

#include "minigames/tray/objects/LevelObjectBase.h"

namespace TrayGame {

class PlayerController;

/// Acts once in each use, for the first item of any line that enters its trigger.
class Gate : public LevelObjectBase {
public:
    void OnCreateFromPool() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    virtual void OnPassed(PlayerController& player) = 0;

private:
    bool isTriggered = false;
};

class Separator : public Gate {
public:
    LevelObjectTypes LevelObjectType() const override { return LevelObjectTypes::Separator; }

protected:
    void OnPassed(PlayerController& player) override;
};

class Combiner : public Gate {
public:
    LevelObjectTypes LevelObjectType() const override { return LevelObjectTypes::Combiner; }

protected:
    void OnPassed(PlayerController& player) override;
};

}  // namespace TrayGame
