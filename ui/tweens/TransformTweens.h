/// Tweens of an object's position, scale and rotation. Without a target they take their own object when created.
#pragma once

#include "ui/tweens/MBTweenBase.h"

class MBTweenTransform : public MBTweenBase {
public:
    Ref<SceneObject> target;

    void OnCreate() override;
};

class MBTweenPosition : public MBTweenTransform {
public:
    Vec3 startPosition{0}, endPosition{0};  ///< Local.

    static MBTweenPosition& MoveTo(SceneObject& obj, Vec3 targetPos, float duration);

protected:
    void UpdateTweenWithFactor(float factor) override;
};

class MBTweenPositionGlobal : public MBTweenTransform {
public:
    std::function<void(Vec3)> OnUpdateValue;
    Vec3 startPosition{0}, endPosition{0};

    static MBTweenPositionGlobal& MoveTo(SceneObject& obj, Vec3 targetPos, float duration);

protected:
    void UpdateTweenWithFactor(float factor) override;
};

/// Serves UI objects too: their scale is their scene object's.
class MBTweenScale : public MBTweenTransform {
public:
    Vec3 startScale{0}, endScale{0};

    Vec3 Scale() const { return target ? target->LocalScale() : Vec3(0); }

    static MBTweenScale& ScaleTo(SceneObject& target, Vec3 scale, float duration);
    static MBTweenScale& ScaleTo(SceneObject& target, Vec3 scale, float duration, float delay);

protected:
    void UpdateTweenWithFactor(float factor) override;
};

/// Turns the shorter way.
class MBTweenRotation : public MBTweenTransform {
public:
    Vec3 startRotation{0}, endRotation{0};  ///< Euler degrees.

    static MBTweenRotation& RotateTo(SceneObject& target, Vec3 rotation, float duration);

    void OnCreate() override;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

/// Blends the angles themselves, so it can turn by more than half a circle.
class MBTweenRotationEulers : public MBTweenTransform {
public:
    Vec3 startRotation{0}, endRotation{0};

    static MBTweenRotationEulers& RotateTo(SceneObject& target, Vec3 rotation, float duration);

protected:
    void UpdateTweenWithFactor(float factor) override;
};
