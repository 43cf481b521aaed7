/// Makes a test scene playable without a run controller or a clapperboard. Q stops and starts time.
#pragma once

#include "engine/scene/Component.h"

namespace Zavrik {

class PlayerController;

class ZavrikDebugSceneManager : public Component {
public:
    Ref<PlayerController> playerController;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Zavrik
