/// Shows one set of objects while the toggle beside it is on, and another while it is off.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ToggleSceneObjects : public Component {
public:
    std::vector<Ref<SceneObject>> _isOnSceneObjects, _isOffSceneObjects;

    void OnCreate() override;

private:
    void Apply(bool isOn) const;
};
