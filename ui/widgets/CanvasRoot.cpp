/*
 * Fits a panel to the screen's safe area and turns world points into canvas positions. OnCreate
 * has to find the canvas first, since the fitting and the canvas camera both go through it. The
 * panel is fitted at the start, and again in a frame where the safe area's size has changed.
 */
#include "ui/widgets/CanvasRoot.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutTransform.h"

LayoutTransform& CanvasRoot::LayoutTransform() const { return ::LayoutTransform::Of(Object()); }

Ref<Camera> CanvasRoot::GameCamera() const { return Camera::Main(); }

Ref<Camera> CanvasRoot::CanvasCamera() const { return CanvasComponent->WorldCamera(); }

void CanvasRoot::ApplySafeArea() {
    if (!_safeAreaTransform) return;
    const Rect safe = Screen::SafeArea();
    const Vec2 pixels = CanvasComponent->PixelRect().Size();
    // Anchors are fractions of the canvas: a safe area from (0, 100) to (1000, 1900) on 1000 by
    // 2000 pixels gives (0, 0.05) and (1, 0.95).
    _safeAreaTransform->SetAnchors(safe.Min() / pixels, safe.Max() / pixels);
}

Vec2 CanvasRoot::WorldToScreenPosition(Vec3 worldPosition, const Ref<Camera>& usingCamera) const {
    const Vec2 viewport = usingCamera ? Vec2(usingCamera->WorldToViewportPoint(worldPosition)) : Vec2(0);
    // Viewport points run from 0 to 1, so (0.75, 0.5) on a 1920 by 1080 canvas becomes (480, 0).
    return (viewport - 0.5f) * glm::trunc(LayoutTransform().SizeDelta());
}

Vec2 CanvasRoot::WorldToUIScreenPosition(Vec3 worldPosition) const {
    return WorldToScreenPosition(worldPosition, CanvasCamera());
}

Vec2 CanvasRoot::WorldToGameScreenPosition(Vec3 worldPosition) const {
    return WorldToScreenPosition(worldPosition, GameCamera());
}

Vec2 CanvasRoot::ScreenPointToLocalPointInRectangle(Vec2 screenPoint, const ::LayoutTransform& rect) const {
    return rect.ScreenToLocal(screenPoint, CanvasCamera().Get()).value_or(Vec2(0));
}

void CanvasRoot::OnCreate() {
    CanvasComponent = GetComponent<Canvas>();
    _lastSafeArea = Screen::SafeArea().Size();
}

void CanvasRoot::OnFrame() {
    const Vec2 size = Screen::SafeArea().Size();
    if (std::exchange(_lastSafeArea, size) != size) ApplySafeArea();
}
