/// The trommel's camera, which shakes at impacts and always settles where it stood at the start.
#pragma once

#include "app/wiring/ITypeProvider.h"
#include "engine/Engine.h"

class Camera;

namespace TrommelGame {

class CameraController : public Component, public ITypeProvider {
public:
    float shakeDistDefault = 0.1f;
    float shakeTimeDefault = 0.5f;
    Ref<Camera> currentCamera;

    Ref<Camera> CurrentCamera() const { return currentCamera; }
    Vec3 OriginPos() const { return originPos; }
    /// Swings out up to `dist` and back over `time` seconds. A new shake cuts the last one short.
    void Shake(float dist, float time);
    void Shake() { Shake(shakeDistDefault, shakeTimeDefault); }

    void OnStart() override { originPos = Object().Position(); }

private:
    Vec3 originPos{0};
};

}  // namespace TrommelGame
