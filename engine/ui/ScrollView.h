#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UIComponent.h"

class Scrollbar;

/// Lets a finger drag and fling content inside a viewport. It moves in real time.
class ScrollView : public UIComponent, public IDragHandler {
public:
    enum class Movement {
        Elastic,  ///< Stretches past the ends and springs back.
        Clamped,
        Unrestricted,
    };

    Ref<LayoutTransform> content;
    Ref<LayoutTransform> viewport;  ///< None is its own rectangle.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of its speed that a fling keeps after a second.
    float elasticity = 0.1f;          ///< About the seconds that springing back takes.
    Vec2 velocity;                    ///< Of the content, in canvas units a second.
    /// Raised with the normalised position late in each frame in which the content or the viewport has changed.
    Event<Vec2> onValueChanged;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetNormalizedPosition(LayoutAxis axis, float position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(Horizontal, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Vertical, position); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return _dragging; }
    LayoutTransform& Viewport() const;

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool Scrolls(LayoutAxis axis) const { return axis == Horizontal ? horizontal : vertical; }
    Rect ContentRect() const;
    Vec2 Overshoot(Vec2 shift) const;
    void Coast(float seconds);
    void Report();

    bool _dragging = false;
    Vec2 _dragStart;
    Vec2 _contentAtDragStart;
    Vec2 _lastPosition;
    Rect _reportedContent;
    Rect _reportedViewport;
};
