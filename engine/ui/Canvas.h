#pragma once

#include <string_view>

#include "engine/graphics/Drawable.h"
#include "engine/math/Rect.h"

class LayoutTransform;

/// The number of a named sorting layer. "Default" is 0; other names lie above it, in the order of their first use.
int SortingLayer(std::string_view name);

/// Draws the graphics on and below its object, parents first. The topmost canvas of a tree is its root: on the
/// screen, it sizes its rectangle in the units of the reference canvas. A canvas inside another is painted in its
/// place in the tree unless it overrides sorting. A disabled canvas hides everything below it.
class Canvas : public Drawable {
public:
    enum class RenderMode {
        Overlay,  ///< Over all cameras. World positions are screen pixels.
        Camera,   ///< Fills a camera's view at a distance in front of it.
        World,    ///< Stands in the scene like any other object.
    };

    static constexpr Vec2 ReferenceSize{1080, 1920};

    int sortingLayer = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;  ///< Also frees a nested canvas from the masks above it.
    bool overScenery = false;      ///< In the world, it shows through whatever stands in front of it.

    /// The nearest canvas on or above an object, or null.
    static Canvas* Above(const SceneObject& object);
    /// Fits the root canvases to the screen and carries out every pending layout now, not at the end of the frame.
    static void ForceUpdateCanvases();

    void UseOverlay();
    void UseCamera(Ref<::Camera> camera, float planeDistance = 100);
    /// Touches are traced through `eventCamera`, or else through the main camera.
    void UseWorldSpace(Ref<::Camera> eventCamera = {});

    // These answer for the root canvas.
    RenderMode Mode() const { return Root()._mode; }
    /// Null for the overlay. A canvas whose camera is gone becomes an overlay.
    Ref<::Camera> WorldCamera() const;
    /// Screen pixels to a canvas unit; 1 in the world.
    float ScaleFactor() const { return Root()._scaleFactor; }
    Rect PixelRect() const;

    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    /// Whether it is painted as a unit of its own.
    bool SortsItself() const { return overrideSorting || IsRoot(); }
    LayoutTransform& Layout() const;
    /// Sizes and places a root canvas for the screen as it is now. The engine does this every frame.
    void FitToScreen();

    bool IsOverlay() const override;
    bool IsSeenBy(const ::Camera& camera) const override;
    void Submit(DrawQueue& queue) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Use(RenderMode mode, Ref<::Camera> camera);
    float ScaleFor(Vec2 screenSize) const;

    RenderMode _mode = RenderMode::Overlay;
    Ref<::Camera> _camera;
    float _planeDistance = 100;
    float _scaleFactor = 1;
};
