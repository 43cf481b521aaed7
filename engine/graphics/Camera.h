#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/graphics/View.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

class Texture;

/// Draws the world as seen along its object's forward axis. Cameras paint over each other in order of depth.
class Camera : public Component {
public:
    enum class Background {
        Sky,    ///< The gradient of the scene's Atmosphere.
        Color,  ///< backgroundColor.
        None,   ///< What lower cameras painted shows through.
    };

    bool orthographic = false;
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float orthographicSize = 5;  ///< Half the height.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    std::uint32_t cullingMask = ~0u;  ///< One bit for each layer that it sees.
    Background background = Background::Sky;
    Color backgroundColor{0, 0, 0, 1};
    std::shared_ptr<Texture> targetTexture;  ///< When set, it paints this instead of the screen.

    /// The first active camera tagged "MainCamera", or none.
    static Ref<Camera> Main();

    Vec2 PixelSize() const;
    float Aspect() const;
    bool SeesLayer(int layer) const { return (cullingMask >> layer & 1u) != 0; }
    View CurrentView() const;

    /// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are pixels from the bottom left.
    /// In both, z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    /// Whether the box touches the frustum.
    bool Sees(const Bounds& world) const { return CurrentView().Sees(world); }

    /// Paints targetTexture now, also when the camera is inactive. Without a graphics device it stays as it is.
    void Render();

    void OnEnable() override;
    void OnDisable() override;
};

/// A camera tagged "MainCamera" at the top of the scene.
Camera& CreateMainCamera(Vec3 position, Vec3 lookAt, float fieldOfView = 60);
