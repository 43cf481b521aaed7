/*
 * Places an edge arrow for an off-screen target and drops the hint once it is no longer needed.
 * TryShowHint arms it by storing both objects, and OnFrame then turns and moves the pointer each
 * frame. When the target is inactive or in view, Hide clears home, so later frames do nothing
 * until TryShowHint is called again.
 */
#include "minigames/dunk/HintController.h"

#include "app/util/CameraUtility.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace Dunk {

void HintPointer::UpdateIconAngle() {
    if (icon) icon->SetEulerAngles(Vec3(0));
}

void HintController::TryShowHint(const Ref<SceneObject>& target, const Ref<SceneObject>& from) {
    home = target;
    player = from;
    time = Time::UtcNow();
}

bool HintController::IsHomeInView() const {
    const Ref<Camera> camera = FindComponent<Camera>();
    const Ref<Renderer> renderer = home->GetComponentInChildren<Renderer>();
    return camera && renderer && CameraUtility::IsObjectVisible(*camera, *renderer);
}

void HintController::Hide() {
    home = nullptr;
    if (pointer) pointer->Object().SetActive(false);
}

void HintController::OnFrame() {
    if (player && !home) return;
    // The line above has returned if player is set without home, and a null player short-circuits
    // here before home is read.
    if (!player || !home->ActiveInHierarchy() || IsHomeInView()) return Hide();
    if (!pointer) return;

    pointer->Object().SetActive(true);
    time = Time::UtcNow();
    const Vec3 towards = home->Position() - player->Position();
    const float angle = AngleBetween(towards, Object().Forward());
    // With no offset, a target 90 degrees to the right gives 0 and one 90 degrees to the left
    // gives 180; a turn below 90 picks the right edge further down.
    float turn = angleOffset + (towards.x > 0 ? -angle : angle) + 90;
    if (turn > 270) turn -= 360;
    if (container) container->SetLocalEulerAngles({0, 0, turn});
    pointer->UpdateIconAngle();

    const Vec3 centre = container ? container->Position() : Vec3(0);
    const float halfWidth = static_cast<float>(Screen::Width / 2), halfHeight = static_cast<float>(Screen::Height / 2);
    const Vec3 own = pointer->Object().Position();
    pointer->Object().SetPosition({turn < 90 ? centre.x + halfWidth : centre.x - halfWidth,
                                   Clamp(own.y, centre.y - halfHeight, centre.y + halfHeight), own.z});
}

}  // namespace Dunk
