/// The rig that carries the camera along behind the goose, swings it aside at a door, and chases a knocked-out goose.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class Camera;

namespace Zavrik {

class PlayerController;

class CameraController : public Component {
public:
    Ref<SceneObject> _targetTransform;  // What it follows.
    Ref<PlayerController> _playerController;
    Ref<Camera> _camera;      // On a child of the rig.
    float _camLerpSpeed = 0;  // Share of the gap that it closes in a second.

    // How far the rig may chase a ragdoll: from its own starting place, and along z from where the goose was hit.
    Vec3 _minCameraBounds{0};
    Vec3 _maxCameraBounds{0};

    // The camera's two poses in the rig. Only yaw, x and z blend, so they should share their pitch and height.
    Vec3 _camFollowPos{0};
    Vec3 _camFollowRot{0};
    Vec3 _camTransPos{0};
    Vec3 _camTransRot{0};

    // Over the way through a zone: 0 is the follow pose and 1 the transition pose. So the second runs from 1 to 0.
    Curve _transitionInCurve;
    Curve _transitionOutCurve;

    /// Jumps to the goose and follows it again. A swing that is under way goes on.
    void ResetCam();
    /// Chases `newTarget` in all three axes until the next reset, unless it is inactive.
    void FollowPlayerClosely(SceneObject& newTarget);
    /// Swings the camera while the goose crosses a zone that starts at `triggerStartPosZ`.
    void CamTransition(float triggerLength, float triggerStartPosZ, bool transitionCamIn);
    void MoveTo(float posZ);

    void OnStart() override;
    /// After the goose has moved, so that the two never drift apart by a frame.
    void OnLateFrame() override;

private:
    /// False once the goose has crossed the zone, and the camera is put in the end pose.
    bool Swing(const Curve& curve, Vec3 endPosition, Vec3 endRotation);
    void Follow();
    void FollowClosely();

    Ref<SceneObject> _cameraObjectTransform;
    Ref<SceneObject> _playerTrasform;  // The normal target, kept while a ragdoll is chased.
    bool _transitionCamIn = false;
    bool _transitionCamOut = false;
    bool _followClose = false;
    float _triggerLength = 0;
    float _triggerStartPosZ = 0;
    float _followCloseStartPosZ = 0;
};

}  // namespace Zavrik
