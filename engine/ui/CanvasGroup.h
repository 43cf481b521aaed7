#pragma once

#include "engine/scene/Component.h"

/// Fades, or closes to touches, everything on and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    ///< When false, its controls still catch touches but do nothing.
    bool blocksRaycasts = true;  ///< When false, touches pass through.
};
