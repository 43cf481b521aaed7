#pragma once

#include <deque>

#include "engine/core/Transient.h"
#include "engine/graphics/RibbonRenderer.h"

/// Draws the path that its object has lately taken. The ribbon starts at the object.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 0.5f;  ///< How long a place stays in the trail, in game seconds.
    float minVertexDistance = 0.1f;
    bool emitting = true;

    /// Call it after a teleport, or the trail spans the jump.
    void Clear() { _marks->clear(); }

    void OnEnable() override { Clear(); }
    void OnLateFrame() override;

protected:
    std::vector<Point> Points() const override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    Transient<std::deque<Mark>> _marks;  ///< Newest first.
};
