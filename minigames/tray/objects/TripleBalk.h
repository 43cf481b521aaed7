/// Three bars above each other, of which one or two are up.
#pragma once

#include "minigames/tray/objects/LevelObjectBase.h"

namespace TrayGame {

class TripleBalk : public LevelObjectOfType<LevelObjectTypes::TripleBalk> {
public:
    enum class States { Down, DownCenter, CenterUp, DownUp, Center };
    static constexpr int StateCount = 5;

    std::array<Ref<SceneObject>, 3> balks;  ///< From the bottom up.

    States State() const { return state; }
    void SetState(States newState);

    void OnCreateFromPool() override;

private:
    States state = States::Down;
};

}  // namespace TrayGame
