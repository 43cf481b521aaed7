/// Tweens that run by themselves once their component starts: for panels and decoration.
#pragma once

#include "engine/scene/Component.h"

namespace RollJumpGame {

/// Back and forth between two places at an even speed.
class UIMoveTween : public Component {
public:
    Ref<SceneObject> fromValue, toValue;
    float moveSpeed = 3;              ///< Units a second.
    Vec2 horBounds{-100000, 100000};  ///< Limits of x at either end.

    void OnStart() override;

private:
    Routine Shuttle(Vec3 from, Vec3 to);
};

/// Grows to one scale and back, over and over.
class ScaleTween : public Component {
public:
    Vec3 fromValue{1}, toValue{1};
    float backDelay = 0.5f;
    float scaleTime = 1;

    void OnStart() override;

private:
    Routine Breathe();
};

/// Fades the canvas group on its object in, once or over and over.
class CanvasGroupTween : public Component {
public:
    float fromValue = 0, toValue = 1;
    float fadeTime = 0.5f;
    bool loop = false;

    void OnStart() override;
};

}  // namespace RollJumpGame
