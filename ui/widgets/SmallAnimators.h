/// Components that animate the object they sit on, with nobody calling them.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Renderer;

/// Drifts, trailing a little behind the point that it follows.
class Floating : public Component {
public:
    Vec3 PositionMult{0};       ///< The change of the drift each second.
    Vec3 PositionDirection{0};  ///< Units a second.

    void OnStart() override { _positionTemp = Object().Position(); }
    void OnFrame() override;

private:
    Vec3 _positionTemp{0};
};

/// Spins in real time.
class Rotator : public Component {
public:
    Vec3 _axis{0, 0, 1};  ///< Degrees a second about the object's own axes.

    void OnFrame() override;
};

/// Scrolls the texture of a renderer's own material.
class TextureScroller : public Component {
public:
    float _speedX = 2;
    float _speedY = 2;
    Ref<Renderer> _renderer;

    void OnFrame() override;
};

/// Scrolls the texture on its object's mesh renderer without touching the material.
class UVAnimator : public Component {
public:
    Vec2 uvSpeed{0};
    float SpeedScale = 1;  ///< Set back to 1 at the start.

    void OnStart() override;
    void OnFrame() override;

private:
    Vec2 _currentOffset{0};
    Ref<Renderer> _currentRenderer;
};

/// Lets the particle systems on and below its object begin already under way.
class ParticleFastForwarder : public Component {
public:
    float percToAdvance = 1;  ///< The share of each system's duration that is skipped.

    void OnEnable() override;
};

class ParticeSystemTimedLife : public Component {
public:
    float _timedLife = 3;  ///< Seconds until the object is destroyed.

    void OnCreate() override { Destroy(Object(), _timedLife); }
};

class MaterialRandomColor : public Component {
public:
    Ref<Renderer> _renderer;
    std::vector<Color> colors;  ///< At least one.

    void OnStart() override;
};
