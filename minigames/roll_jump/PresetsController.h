/// Colour presets for the sky: a timer that, once run down, waits for the next booster balloon, and a random change of
/// the background's colours.
#pragma once

#include "engine/core/ClassWide.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

namespace RollJumpGame {

struct PresetInfo {
    Color backGroundColor{1, 1, 1, 1};
    Color platformColor{1, 1, 1, 1};   ///< Not applied.
    Color tramplineColor{1, 1, 1, 1};  ///< Not applied.
    Color gradientColor{1, 1, 1, 1};
};

class PresetsController : public Component {
public:
    static inline ClassWide<Ref<PresetsController>> instance;

    std::vector<PresetInfo> presets;
    float changeTime = 30;
    float transitionTime = 0.5f;
    float transitionDelay = 0.1f;
    Ref<SpriteRenderer> gradientSprite;

    /// Seconds left; below 0 when stopped.
    float curTime = -1;
    bool waitForLongJump = false;

    void ApplyPreset();
    void StartGeneration() { curTime = changeTime; }
    void OnLongJump() { waitForLongJump = false; }

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace RollJumpGame
