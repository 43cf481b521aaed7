#pragma once

#include "engine/ui/LayoutTransform.h"

/// The room that an object wants along one axis.
struct LayoutWish {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Runs layout groups and size fitters. Changes to UI objects mark their layout themselves, and marked layouts are
/// carried out once, after the late updates of the frame.
namespace LayoutRebuilder {

void MarkForRebuild(SceneObject& object);
/// What the layout elements on the object ask for together.
LayoutWish WishOf(const SceneObject& object, LayoutAxis axis);

}  // namespace LayoutRebuilder
