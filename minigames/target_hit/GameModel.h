/// The target-hit scene's geometry: the rails that the target and the knives move on, fitted to the camera's view, and
/// the ring zones of the target with the count of those still in place.
#pragma once

#include <vector>

#include "engine/Engine.h"

class Camera;

namespace TargetHit {

class TargetZoneController;

class GameModel : public Component {
public:
    static inline ClassWide<Ref<GameModel>> _inst;
    static Ref<GameModel> Instance() { return *_inst; }

    Ref<Camera> _camera;
    float verticalFov = 50;  ///< Degrees, applied to the camera.
    float _boom = 0;         ///< From the camera to the target, along z.
    Vec3 lookPoint{0};
    Ref<SceneObject> _target;
    Vec3 cachedTarget{0};
    std::vector<Ref<TargetZoneController>> parts;  ///< Innermost first.
    int activeParts = 0;
    float rotatingVelocity = 180;  ///< Degrees a second.
    float _railMargin = 1;
    float _railLength = 0;
    float _fullRailLength = 0;
    int velocityBuffer = 4;
    float baseVelocity = 1.1f;
    Vec3 initialTubesPosition{0};
    Vec3 knivesOrigin{0};
    float knivesRailMargin = 1;
    float knivesRailLength = 0;
    float fullKnivesRailLength = 0;

    Ref<Camera> GetCamera() const { return _camera; }
    Ref<SceneObject> Target() const { return _target; }
    const std::vector<Ref<TargetZoneController>>& Parts() const { return parts; }
    int ActiveParts() const { return activeParts; }
    float RailLength() const { return _railLength; }
    Vec3 KnivesOrigin() const { return knivesOrigin; }
    float KnivesRailLength() const { return knivesRailLength; }
    float VerticalFov() const { return verticalFov; }
    float RotatingVelocity() const { return rotatingVelocity; }
    int VelocityBuffer() const { return velocityBuffer; }
    float BaseVelocity() const { return baseVelocity; }
    float MinTargetPos() const { return cachedTarget.x - 0.5f * RailLength(); }
    float MaxTargetPos() const { return cachedTarget.x + 0.5f * RailLength(); }
    float MinKnifeStartPos() const { return knivesOrigin.x - 0.5f * KnivesRailLength(); }
    float MaxKnifeStartPos() const { return knivesOrigin.x + 0.5f * KnivesRailLength(); }

    void CalculateValues();
    void RemovePart() { activeParts -= 1; }
    /// Every ring back in place.
    void ResetTubesAndColliders();

    void OnCreate() override;
};

}  // namespace TargetHit

namespace Target {

/// Moves the target along its rail as a finger drags across the screen.
class Movement : public Component {
public:
    bool drag = false;
    std::vector<float> velocities;  ///< Recent drag speeds, in screen widths a second.
    float averageVelocity = 0;
    float computedVelocityFactor = 0;
    Vec2 prevPointerPos{std::nanf(""), std::nanf("")};

    void UpdateDrag(float x, float y, float dt);

    void OnCreate() override { SetEnabled(false); }
    void OnFrame() override;

private:
    void EndDrag();
};

}  // namespace Target
