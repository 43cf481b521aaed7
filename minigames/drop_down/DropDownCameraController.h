/// The drop-down camera, which follows the ball downwards and shakes when an attempt is lost, and the scenery that
/// moves with it: background layers that follow a share of its travel, and clouds that drift and wrap round.
#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace DropDown {

class DropDownCameraController : public Component {
public:
    Ref<SceneObject> m_playerObject;
    Vec3 m_camOffset{0};  ///< Only the height above the ball counts.
    Vec3 m_camAngle{0};
    Ref<SceneObject> m_camObjectMain;  ///< What is shaken: the camera in this rig, at local x = y = 0.
    float m_camShakeDuration = 1;      ///< Seconds of real time.
    float m_camShakePower = 1;
    bool m_isShaking = false;
    Vec3 _helperVector3{0};

    /// A shake that is running goes on as it was.
    void CamShake();

    void OnPhysicsStep() override;

private:
    Routine Shake(float shakeTime);

    Subscription _shakeCorr;
};

struct FollowDampData {
    Ref<SceneObject> FollowTransform;
    float DampAmount = 0;  ///< 1 stays put on the screen, 0 in the world.
    Vec3 InitialPos{0};

    void SetPositionOffsets() {
        if (FollowTransform) InitialPos = FollowTransform->Position();
    }
};

class DropDownCameraFollowDamp : public Component {
public:
    std::vector<FollowDampData> _dampFollowData;
    Ref<SceneObject> mainCamTransform;  ///< The main camera's, when not set.
    float cameraInitialY = 0;
    bool _isInitComplete = false;

    void InitCamera();
    void InitFollowDampItems();
    void FollowCamera();

    void OnCreate() override;
    void OnFrame() override { FollowCamera(); }
};

class CloudMovement : public Component {
public:
    float _minSpeed = 0.005f;
    float _maxSpeed = 0.05f;
    float _speed = 0;
    float repositionXAt = 4.5f;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace DropDown
