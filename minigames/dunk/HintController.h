/// An arrow at the edge of the screen that points at a target out of view, until the target has come into view.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

namespace Dunk {

class HintPointer : public Component {
public:
    Ref<SceneObject> icon;

    /// Stands the icon upright, whichever way its container is turned.
    void UpdateIconAngle();
};

class HintController : public Component {
public:
    Ref<HintPointer> pointer;
    Ref<SceneObject> container;  ///< The rectangle that the pointer moves in.
    float cooldown = 4;
    DateTime time{};          ///< Of the last update.
    Ref<SceneObject> home;    ///< What the pointer points at.
    Ref<SceneObject> player;  ///< From where.

    float AngleOffset() const { return angleOffset; }
    void SetAngleOffset(float degrees) { angleOffset = degrees; }

    void TryShowHint(const Ref<SceneObject>& target, const Ref<SceneObject>& from);

    void OnFrame() override;

private:
    bool IsHomeInView() const;
    void Hide();

    float angleOffset = 0;
};

}  // namespace Dunk
