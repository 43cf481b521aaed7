/// Hangs at the first frame of its clip until it is triggered, and then rolls.
#pragma once

#include "minigames/tray/objects/LevelObjectBase.h"

class ClipPlayer;

namespace TrayGame {

class Roller : public LevelObjectOfType<LevelObjectTypes::Roller> {
public:
    static constexpr auto FallClip = "RollerFallAnim";

    Ref<ClipPlayer> rollAnim;

    void PushObject();
    void StartActivity() override { PushObject(); }
    void OnCreateFromPool() override;
    void OnReturnToPool() override;

private:
    void Hold();
};

}  // namespace TrayGame
