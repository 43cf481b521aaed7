#pragma once

#include "engine/ui/Text.h"

/// A label that stands in the scene, in its object's x-y plane, and reads from its -z side. The font size is in the
/// object's units and starts at 1. It does not wrap, and is aligned on the object's position unless its layout
/// transform is given a size.
class WorldText : public Text {
public:
    WorldText();

    /// The world canvas on its object that paints it, for its sorting order.
    Canvas& OwnCanvas();

    void OnCreate() override;
};
