/*
 * Turns a sideways drag into yaw: each call's movement is clamped first and then scaled.
 */
#include "minigames/drop_down/DropDownPlayerController.h"

namespace DropDown {

void DropDownPlayerController::RotateObj(Vec2 delta) {
    if (m_disabled || !m_controlObj) return;
    const float d = std::clamp(delta.x, -m_clampRotation, m_clampRotation);
    m_controlObj->Rotate({0, -d * m_dampenRotation, 0});
}

}  // namespace DropDown
