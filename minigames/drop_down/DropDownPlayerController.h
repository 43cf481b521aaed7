/// Turns the column about its upright axis as the player drags sideways.
#pragma once

#include "engine/scene/Component.h"

namespace DropDown {

class DropDownPlayerController : public Component {
public:
    Ref<SceneObject> m_controlObj;  ///< The column, or what holds it.
    float m_dampenRotation = 1;     ///< Degrees for each unit of drag.
    float m_clampRotation = 90;     ///< The most that one step of a drag counts.
    bool m_disabled = false;

    /// Against the drag: the side under the finger moves with it. Only the sideways part counts.
    void RotateObj(Vec2 delta);
    void DisableControl() { m_disabled = true; }
    void EnableControl() { m_disabled = false; }

    void OnStart() override { EnableControl(); }
};

}  // namespace DropDown
