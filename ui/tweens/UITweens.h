/// Tweens of what is particular to UI objects: anchored position, size, group alpha, gradient and sprite.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "ui/tweens/MBTweenBase.h"

class CanvasGroup;
class Image;
class LayoutTransform;
class Sprite;
class UIGradient;

/// Without a target it takes its own object's rectangle when created.
class MBTweenLayout : public MBTweenBase {
public:
    Ref<LayoutTransform> target;

    void OnCreate() override;
};

class MBTweenLayoutPosition : public MBTweenLayout {
public:
    Vec2 startPosition{0}, endPosition{0};

protected:
    void UpdateTweenWithFactor(float factor) override;
};

class MBTweenUIPosition : public MBTweenLayout {
public:
    Vec3 startPosition{0}, endPosition{0};  ///< The depth is not used.

    static MBTweenUIPosition& MoveTo(LayoutTransform& obj, Vec3 targetPos, float duration);

protected:
    void UpdateTweenWithFactor(float factor) override;
};

class MBTweenLayoutSize : public MBTweenLayout {
public:
    Vec2 startSize{0}, endSize{0};

protected:
    void UpdateTweenWithFactor(float factor) override;
};

class MBTweenCanvasGroup : public MBTweenBase {
public:
    float startAlpha = 0;
    float endAlpha = 1;
    Ref<CanvasGroup> target;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

class MBTweenGradient : public MBTweenBase {
public:
    Color startColorTop, endColorTop, startColorBottom, endColorBottom;
    Ref<SceneObject> target;  ///< Holds the gradient; none is the tween's own object.

    Color ColorTop() const;
    Color ColorBottom() const;

    void OnCreate() override;

protected:
    void UpdateTweenWithFactor(float factor) override;

private:
    Ref<UIGradient> _gradient;
};

/// Shows each sprite for an equal share of the run, and the first again at its very end.
class MBTweenSpriteAnimation : public MBTweenBase {
public:
    Ref<Image> targetImage;
    std::vector<std::shared_ptr<Sprite>> sprites;

protected:
    void UpdateTweenWithFactor(float factor) override;
};
