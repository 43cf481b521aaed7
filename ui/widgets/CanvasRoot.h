/// The service on a scene's root canvas: keeps a panel inside the safe area, and finds world points on the canvas.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/scene/Component.h"

class Camera;
class Canvas;
class LayoutTransform;

class CanvasRoot : public Component, public IDependency, public ITypeProvider {
public:
    Ref<::LayoutTransform> _safeAreaTransform;  ///< None means that nothing is fitted.
    Ref<Canvas> CanvasComponent;                ///< Taken from the object at creation.

    ::LayoutTransform& LayoutTransform() const;
    Ref<Camera> GameCamera() const;
    Ref<Camera> CanvasCamera() const;

    void ApplySafeArea();

    /// In canvas units from the canvas's centre. Without a camera, its lower left corner.
    Vec2 WorldToScreenPosition(Vec3 worldPosition, const Ref<Camera>& usingCamera) const;
    Vec2 WorldToUIScreenPosition(Vec3 worldPosition) const;
    Vec2 WorldToGameScreenPosition(Vec3 worldPosition) const;
    /// (0, 0) when the point misses the rectangle's plane.
    Vec2 ScreenPointToLocalPointInRectangle(Vec2 screenPoint, const ::LayoutTransform& rect) const;

    void OnCreate() override;
    void OnStart() override { ApplySafeArea(); }
    void OnFrame() override;
    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override {}

private:
    Vec2 _lastSafeArea{0};
};
