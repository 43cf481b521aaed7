#pragma once

#include <optional>

#include "engine/graphics/Drawable.h"
#include "engine/math/Color.h"

/// A soft oval shadow on level ground below its object. It turns and scales with the object.
class BlobShadow : public Drawable {
public:
    Vec2 radius{1, 1};  ///< Along the object's x and z.
    Color color = Color::Hex(0x1B1750, 0.32f);
    /// The world's y of the ground. Without one, the shadow lies at the object's own height.
    std::optional<float> groundHeight = 0.0f;
    /// The shadow shrinks and fades as the object rises, and is gone at this height above the ground.
    float fadeHeight = 12;

    void Submit(DrawQueue& queue) override;
};

BlobShadow& AddBlobShadow(SceneObject& object, float radius);
