/// Tweens of how things are drawn: colour, shader values and a camera's field of view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "ui/tweens/MBTweenBase.h"

class Camera;
class Graphic;
class Renderer;
struct Material;

/// Colours a UI graphic, and a renderer's material for all who share it.
class MBTweenColor : public MBTweenBase {
public:
    ::Color startColor, endColor;
    Ref<SceneObject> target;  ///< Where the two below are found at creation; none is the tween's own object.
    std::vector<std::shared_ptr<Material>> materials;
    Ref<Graphic> uiGraphicElement;

    ::Color Color() const;

    void OnCreate() override;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

/// Sets a named value on each renderer, leaving the materials alone.
class MBTweenShader : public MBTweenBase {
public:
    std::vector<Ref<Renderer>> renderers;
    std::string propertyName;
};

class MBTweenShaderColor : public MBTweenShader {
public:
    Color startColor, endColor;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

class MBTweenShaderFloat : public MBTweenShader {
public:
    float startParam = 0;
    float endParam = 0;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

class MBTweenFOV : public MBTweenBase {
public:
    float startFOV = 0;
    float endFOV = 0;
    Ref<Camera> target;  ///< None is the camera on the tween's own object.

    static MBTweenFOV& ChangeFOVTo(Camera& camera, float fov, float duration);

    void OnCreate() override;

protected:
    void UpdateTweenWithFactor(float factor) override;
};
