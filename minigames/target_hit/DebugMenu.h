/// The target-hit game's developer panel.
#pragma once

#include "engine/Engine.h"

class Slider;
class Text;
class Toggle;

namespace TargetHit {

class GameModel;

/// A developer's panel that takes itself away as soon as the scene starts, so that it never shows.
class DebugMenu : public Component {
public:
    static constexpr auto PlayerPrefs_Debug_Sens = "debug_sens";
    static constexpr auto PlayerPrefs_Debug_Immortal = "debug_immortal";
    static constexpr auto DifficultyTextPattern = "Wave: {0}, Difficulty: {1}";
    /// Nothing sets it, so a miss always counts.
    static inline ClassWide<Ref<DebugMenu>> inst;

    Ref<SceneObject> panel;
    Ref<Slider> timeScale, sensitivity;
    Ref<Text> sensitivityIndicator;
    Ref<Toggle> immortality;
    Ref<Text> difficultyLine;
    Ref<GameModel> gameparams;
    bool enabled1 = false;

    static Ref<DebugMenu> instance() { return *inst; }
    bool Enabled() const { return enabled1; }
    bool Immortal() const;
    void ToggleShow();

    void OnStart() override { Destroy(Object()); }
};

}  // namespace TargetHit
