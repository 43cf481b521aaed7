/*
 * Works out how far the target and the knives may travel within the camera's view, and moves the
 * target inside that span. CalculateValues collects the rings and derives both rail lengths on
 * creation, and the limits built from them are meaningful only after that. Movement turns the
 * first touch into a clamped x position and an average velocity, which the goose's controller
 * reads later in the frame.
 */
#include "minigames/target_hit/GameModel.h"

#include <numeric>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "minigames/target_hit/TargetZones.h"

namespace TargetHit {

void GameModel::OnCreate() {
    _inst = this;
    CalculateValues();
}

void GameModel::CalculateValues() {
    if (!_target || !_camera) return;
    cachedTarget = _target->Position();
    parts = _target->GetComponentsInChildren<TargetZoneController>();
    activeParts = static_cast<int>(parts.size());

    _camera->fieldOfView = verticalFov;
    // The aspect ratio scales the tangent, not the angle: a vertical view of 90 degrees at aspect
    // 2 gives a half angle of about 63, not 90.
    const float halfAngle = std::atan(std::tan(verticalFov * Pi / 180 * 0.5f) * _camera->Aspect());
    const Vec3 eye = _camera->Object().Position();
    _boom = (cachedTarget - eye).z;
    // The width that the view spans at the target's depth.
    const float beta = Pi / 2 - halfAngle;
    // Cosine over sine of beta equals the tangent of halfAngle, so a depth of 10 and a tangent of
    // 0.5 span 10 units, and margins of 1 leave a rail of 8.
    _fullRailLength = std::cos(beta) * (_boom / std::sin(beta) * 2);
    _railLength = _fullRailLength - 2 * _railMargin;

    _camera->Object().LookAt(lookPoint);

    const float knivesDepth = (knivesOrigin - eye).z;
    fullKnivesRailLength = 2 * knivesDepth * std::tan(halfAngle);
    knivesRailLength = fullKnivesRailLength - 2 * knivesRailMargin;
}

void GameModel::ResetTubesAndColliders() {
    activeParts = static_cast<int>(parts.size());
    for (const Ref<TargetZoneController>& part : parts) {
        if (!part) continue;
        if (const Ref<SceneObject> parent = part->Object().Parent()) parent->SetActive(true);
        if (const Ref<SceneObject> render = part->RenderPart()) {
            render->SetActive(true);
            render->SetPosition(part->InitialRenderPartPosition());
        }
    }
}

}  // namespace TargetHit

namespace Target {

using TargetHit::GameModel;

void Movement::OnFrame() {
    const Ref<GameModel> model = GameModel::Instance();
    if (!drag && averageVelocity != 0) {
        if (model && static_cast<int>(velocities.size()) > model->VelocityBuffer())
            velocities.erase(velocities.begin());
        averageVelocity = 0;
    }
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) {
        if (drag) EndDrag();
        return;
    }
    const Touch& touch = touches.front();
    switch (touch.phase) {
        case TouchPhase::Began:
            drag = true;
            prevPointerPos = touch.position;
            break;
        case TouchPhase::Moved:
            if (drag) UpdateDrag(touch.position.x, touch.position.y, Time::Delta());
            break;
        case TouchPhase::Ended: EndDrag(); break;
        default: break;
    }
}

void Movement::EndDrag() {
    drag = false;
    // No position is held between drags; Began stores a real one before Moved can use it.
    prevPointerPos = {std::nanf(""), std::nanf("")};
}

void Movement::UpdateDrag(float x, float y, float dt) {
    const Ref<GameModel> model = GameModel::Instance();
    if (!model) return;
    // Leftward motion is positive here, hence the minus signs below. From 100 to 200 on a screen
    // 1000 wide gives -0.1, which moves the target right by 0.88 on a rail of 8 at factor 1.1.
    const float dx = (prevPointerPos.x - x) / Screen::Width;
    prevPointerPos = {x, y};
    // A frame of stopped time has no speed to show.
    if (dt > 0) velocities.push_back(-dx / dt);
    if (!velocities.empty())
        averageVelocity = std::accumulate(velocities.begin(), velocities.end(), 0.f) / velocities.size();
    // Trimming follows the averaging, so a buffer of 4 can average five samples.
    if (static_cast<int>(velocities.size()) > model->VelocityBuffer()) velocities.erase(velocities.begin());
    computedVelocityFactor = model->BaseVelocity();

    SceneObject& target = Object();
    Vec3 position = target.Position();
    position.x = std::clamp(position.x - dx * model->RailLength() * computedVelocityFactor, model->MinTargetPos(),
                            model->MaxTargetPos());
    target.SetPosition(position);
}

}  // namespace Target
