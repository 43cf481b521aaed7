#pragma once

#include <array>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

class Camera;

/// An axis of the UI plane; its value indexes a vector.
enum LayoutAxis { Horizontal, Vertical };

/// The rectangle of a UI object, tied by anchors to its parent's. The scene object's position is the rectangle's
/// pivot, so either may be read and written: local and world positions are always the true ones.
class LayoutTransform : public Component {
public:
    /// The object's own, which is added if it has none.
    static LayoutTransform& Of(SceneObject& object);

    /// Anchors are shares of the parent's rectangle, from its bottom left. Changing them or the pivot keeps the
    /// anchored position and the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorsAlong(LayoutAxis axis, float min, float max);
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the distance between the anchors: the whole size where they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// From the lower left anchor to that corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    /// Gives the rectangle this length whatever the anchors are.
    void SetSizeAlong(LayoutAxis axis, float size);
    /// Fills the parent but for a margin.
    void Stretch(float margin = 0);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.width; }
    float Height() const { return _rect.height; }
    /// The parent object's, or null.
    LayoutTransform* ParentLayout() const;

    /// Where a screen point meets the rectangle's plane, in the object's own space, seen through `camera` (null for
    /// the overlay). None when it misses the plane.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* camera) const;
    /// The same through the camera of the object's canvas.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const;

    void OnCreate() override;
    void OnParentChanged(bool keptWorldPose) override;

private:
    void Place(Vec2 anchoredPosition);
    void PlaceChildren();
    Rect ParentRect() const;
    Vec2 AnchorSpan(const Rect& parent) const;
    Vec2 AnchorPoint(const Rect& parent) const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};

    // As of the last placement. If the object has been moved since, its position counts.
    Vec2 _anchoredPosition;
    Vec2 _anchorPoint;
    Rect _rect{-50, -50, 100, 100};
};
