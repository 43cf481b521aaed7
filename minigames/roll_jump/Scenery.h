/// The roll-jump scenery's small movers: what removes itself below the camera, colours the sky by height, rises with
/// the ball, lags behind the camera, bobs, or drifts across; and the fade values that scenery shares.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/animation/Gradient.h"
#include "engine/core/ClassWide.h"
#include "engine/math/Color.h"

class Camera;
class SpriteRenderer;

namespace RollJumpGame {

class RollJumpMinigameInstance;
class SnakeMovement;

/// Removes its object once the camera's follow point is this far above it.
class CameraDestroyer : public Component {
public:
    float destroyDistance = 15;

    void OnFrame() override;
};

/// Blends the camera's background from one colour to another as the camera climbs.
class RollJumpBGColorOverHeight : public Component {
public:
    Color startColor{1, 1, 1, 1}, finalColor{1, 1, 1, 1};
    float startHeight = 0, finalHeight = 1;

    void OnFrame() override;
};

/// Shades a sky sprite by how far the camera has climbed: the gradient's colour at the bottom of the view below and at
/// its top above, out of the whole climb that `heightLimits` spans.
class GradientBackgroundController : public Component {
public:
    Gradient colorGradient;
    Vec2 heightLimits{0, 500};
    float gradientViewHeight = 5;  ///< The climb that one screen shows.
    Ref<SpriteRenderer> spriteRenderer;

    void OnFrame() override;
};

/// Rises from one height to another as the ball climbs its first units.
class VerticalParallaxController : public Component, public IDependency {
public:
    Vec2 parallaxBounds{0, 2};
    Vec2 distancesRange{0, 5};

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnFrame() override;

private:
    Ref<RollJumpMinigameInstance> _game;
    Ref<SnakeMovement> _ball;
};

/// Follows the camera up by a share of its climb, so that far scenery seems further.
class RollJumpFollowCameraDamp : public Component {
public:
    float damp = 0.1f;

    void OnStart() override;
    void OnFrame() override;

private:
    float _cameraStart = 0;
    Vec3 _start{0};
};

/// Bobs up and down about where it began.
class RollJumpBobUpDown : public Component {
public:
    float range = 1;
    float frequency = 1;
    bool addRandomDelay = true;

    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 _start{0};
    float _delay = 0;
};

/// Drifts to one side and back, leg after leg, at a random speed and a slightly different place each time.
class LoopRandomHorizontalMovement : public Component {
public:
    Vec2 speedRange{0.05f, 0.15f};
    float travelDistance = 1;
    Vec3 startPositionRange{0, 0.8f, 0.4f};
    bool bothDirections = true;

    void OnStart() override;
    void OnFrame() override;

private:
    void StartLeg();

    Vec3 _centre{0}, _goal{0};
    float _speed = 0, _legLeft = 0;
};

/// Fade and highlight values shared by the whole scene, for scenery to read.
class GlobalParameters : public Component {
public:
    static inline ClassWide<Ref<GlobalParameters>> instance;

    float fadeAlpha = 0.6f;
    float fadeTime = 0.3f;  ///< Seconds.
    float highlightAlpha = 0.5f;
    float highlightTime = 0.3f;  ///< Seconds.

    void OnCreate() override { instance = this; }
};

}  // namespace RollJumpGame
