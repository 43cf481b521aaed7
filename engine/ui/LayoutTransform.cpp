/*
 * Derives a rectangle and the scene object's local position from anchors, pivot, size delta and
 * anchored position. The setters store their values and end in Place, which recomputes both
 * against the parent's rectangle. If the rectangle changed, Place goes on to the children and
 * marks the layout. The scene position may also be moved directly, so AnchoredPosition checks it
 * against the last placement before anything is placed again.
 */
#include "engine/ui/LayoutTransform.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

LayoutTransform& LayoutTransform::Of(SceneObject& object) {
    if (const auto own = object.GetComponent<LayoutTransform>()) return *own;
    auto& added = object.AddComponent<LayoutTransform>();
    added.OnCreate();  // A template gets no callbacks.
    return added;
}

void LayoutTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Place(AnchoredPosition());
}

void LayoutTransform::SetAnchorsAlong(LayoutAxis axis, float min, float max) {
    Vec2 anchorMin = _anchorMin;
    Vec2 anchorMax = _anchorMax;
    anchorMin[axis] = min;
    anchorMax[axis] = max;
    SetAnchors(anchorMin, anchorMax);
}

void LayoutTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Place(AnchoredPosition());
}

Vec2 LayoutTransform::AnchoredPosition() const {
    const Vec2 position(Object().LocalPosition());
    // While the object has not been moved, the stored value is returned as it was set; subtracting
    // each time would let rounding errors build up over repeated placements.
    return position == _anchorPoint + _anchoredPosition ? _anchoredPosition : position - _anchorPoint;
}

void LayoutTransform::SetAnchoredPosition(Vec2 position) { Place(position); }

void LayoutTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Place(AnchoredPosition());
}

Vec2 LayoutTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }

Vec2 LayoutTransform::OffsetMax() const { return OffsetMin() + _sizeDelta; }

void LayoutTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    Place(min + _sizeDelta * _pivot);
}

void LayoutTransform::SetSizeAlong(LayoutAxis axis, float size) {
    // In a parent 200 wide with anchors at 0 and 1, a size of 150 needs a delta of -50. The delta
    // fits the parent's present size only, so a later change of the parent stretches the rectangle
    // again.
    _sizeDelta[axis] = size - AnchorSpan(ParentRect())[axis];
    Place(AnchoredPosition());
}

void LayoutTransform::Stretch(float margin) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    SetOffsets(Vec2(margin), Vec2(-margin));
}

LayoutTransform* LayoutTransform::ParentLayout() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->GetComponent<LayoutTransform>().Get() : nullptr;
}

std::optional<Vec2> LayoutTransform::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0), Axis::Forward};
    const Mat4& toWorld = Object().LocalToWorld();
    // Solves position + x * right + y * up = origin + distance * direction.
    const glm::mat3 basis(Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction);
    // The determinant is zero when the ray runs along the plane or a scale is zero, and then there
    // is no single meeting point to solve for.
    if (!std::isnormal(glm::determinant(basis))) return std::nullopt;
    const Vec3 solution = glm::inverse(basis) * (ray.origin - Vec3(toWorld[3]));
    // A negative distance lies behind the camera. The overlay has no such limit, as its rays start
    // at depth 0 and the plane may lie on either side.
    if (camera && solution.z < 0) return std::nullopt;
    return Vec2(solution);
}

std::optional<Vec2> LayoutTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = Canvas::Above(Object());
    return ScreenToLocal(screenPoint, canvas ? canvas->WorldCamera().Get() : nullptr);
}

bool LayoutTransform::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const {
    const auto point = ScreenToLocal(screenPoint, camera);
    return point && _rect.Contains(*point);
}

void LayoutTransform::OnCreate() {
    Place(AnchoredPosition());
    // Place skips the children when the rectangle equals its default, so they are placed here in
    // any case.
    PlaceChildren();
}

void LayoutTransform::OnParentChanged(bool keptWorldPose) {
    // With the local values kept, the rectangle follows the new parent through its anchors.
    // Otherwise size and position stay, and the delta and anchored position are worked out afresh
    // from them.
    if (!keptWorldPose) return Place(AnchoredPosition());
    const Rect parent = ParentRect();
    _sizeDelta = Size() - AnchorSpan(parent);
    Place(Vec2(Object().LocalPosition()) - AnchorPoint(parent));
}

void LayoutTransform::Place(Vec2 anchoredPosition) {
    const Rect parent = ParentRect();
    _anchoredPosition = anchoredPosition;
    _anchorPoint = AnchorPoint(parent);
    Object().SetLocalPosition(Vec3(_anchorPoint + anchoredPosition, Object().LocalPosition().z));

    // Anchors at 0.25 and 0.75 of a parent 200 wide span 100, so a delta of 20 makes the width
    // 120.
    const Vec2 size = AnchorSpan(parent) + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children depend on this rectangle alone, not on where it lies, so a mere move ends here. A
    // new pivot shifts the rectangle's origin and does reach them.
    if (std::exchange(_rect, rect) == rect) return;
    PlaceChildren();
    LayoutRebuilder::MarkForRebuild(Object());
}

void LayoutTransform::PlaceChildren() {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const auto child = Object().Child(i).GetComponent<LayoutTransform>())
            child->Place(child->AnchoredPosition());
    }
}

Rect LayoutTransform::ParentRect() const {
    const LayoutTransform* parent = ParentLayout();
    return parent ? parent->_rect : Rect();
}

Vec2 LayoutTransform::AnchorSpan(const Rect& parent) const { return parent.Size() * (_anchorMax - _anchorMin); }

Vec2 LayoutTransform::AnchorPoint(const Rect& parent) const {
    // The reference point divides the span between the anchors as the pivot divides the rectangle;
    // anchors that coincide give the anchor itself.
    return parent.PointAt(_anchorMin) + AnchorSpan(parent) * _pivot;
}
