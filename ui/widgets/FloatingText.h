/// A text in the world that drifts, fades and removes itself: "+10".
#pragma once

#include <string>

#include "engine/animation/Curve.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Floating;
class Text;

/// Stands beside a WorldText. It drifts and faces the main camera only if there is a Floating on or below its object.
class FloatingText : public Component {
public:
    float LifeTime = 1;  ///< Seconds of game time.
    bool FadeEnd = false;
    bool destroySelf = true;
    Color TextColor = Color::White;  ///< Its alpha is not used.
    Curve alphaFadeCurve = Curve::Linear(1, 0);

    /// Starts the life anew.
    void SetText(std::string text);
    /// Units a second.
    void SetSpeed(Vec3 speed);

    void OnCreate() override;
    void OnStart() override { _timeTemp = 0; }
    void OnFrame() override;

private:
    Ref<Text> _textMesh;
    Ref<Floating> _floating;
    Ref<SceneObject> _mainCamTransform;
    float _alpha = 1;
    float _timeTemp = 0;
};
