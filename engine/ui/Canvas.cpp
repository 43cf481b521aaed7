/*
 * Places root canvases on the screen, before a camera or in the world, and submits every
 * self-sorting canvas for drawing. Mode, camera and scale belong to the root, so a nested canvas
 * looks them up there. Each change of mode, and each enabling, fits the canvas at once; Submit
 * then gathers its contents and has a painter turn them into triangles.
 */
#include "engine/ui/Canvas.h"

#include "engine/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutTransform.h"
#include "engine/ui/UISystem.h"

namespace {

// A layer's number is its index here, so names are only ever appended.
struct SortingLayers {
    std::vector<std::string> names{"Default"};
};

}  // namespace

int SortingLayer(std::string_view name) {
    std::vector<std::string>& names = World::Use<SortingLayers>().names;
    // On the fresh list a first "Popups" gets index 1, equal to the size, and is appended; later
    // calls find it at 1.
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

Canvas* Canvas::Above(const SceneObject& object) { return object.GetComponentInParent<Canvas>().Get(); }

void Canvas::ForceUpdateCanvases() { detail::UISystem::Current().BringUpToDate(); }

void Canvas::UseOverlay() { Use(RenderMode::Overlay, {}); }

void Canvas::UseCamera(Ref<::Camera> camera, float planeDistance) {
    // Set before Use, which already fits the canvas with it.
    _planeDistance = planeDistance;
    Use(RenderMode::Camera, std::move(camera));
}

void Canvas::UseWorldSpace(Ref<::Camera> eventCamera) { Use(RenderMode::World, std::move(eventCamera)); }

Ref<Camera> Canvas::WorldCamera() const {
    const Canvas& root = Root();
    return root._mode == RenderMode::World && !root._camera ? Camera::Main() : root._camera;
}

Rect Canvas::PixelRect() const {
    const Ref<Camera> camera = WorldCamera();
    return Rect::FromCorners({}, camera ? camera->PixelSize() : Screen::Size());
}

const Canvas& Canvas::Root() const {
    const Ref<SceneObject> parent = Object().Parent();
    // The search starts at the parent, since Above would find this very canvas on its own object.
    const Canvas* above = parent ? Above(*parent) : nullptr;
    return above ? above->Root() : *this;
}

LayoutTransform& Canvas::Layout() const { return LayoutTransform::Of(Object()); }

void Canvas::FitToScreen() {
    if (_mode == RenderMode::World || !IsRoot()) return;
    const Vec2 pixels = PixelRect().Size();
    // A 540 x 960 screen without a scaler gives 0.5, hence a layout of 1080 x 1920 units. The size
    // must be set before the layout's height is read below.
    _scaleFactor = ScaleFor(pixels);
    LayoutTransform& layout = Layout();
    layout.SetSizeDelta(pixels / _scaleFactor);

    if (!_camera) {
        Object().SetPosition(Vec3(pixels * layout.Pivot(), 0)).SetLocalScale(_scaleFactor);
        return;
    }
    // Half the height of the view at the canvas's distance. An orthographic size of 5 and a layout
    // 1920 high give a scale of 10 / 1920.
    const float halfHeight = _camera->orthographic ? _camera->orthographicSize
                                                   : _planeDistance * std::tan(Radians(_camera->fieldOfView / 2));
    Object().SetPosition(_camera->ViewportToWorldPoint(Vec3(layout.Pivot(), _planeDistance)));
    Object().SetRotation(_camera->Object().Rotation()).SetLocalScale(2 * halfHeight / layout.Height());
}

bool Canvas::IsOverlay() const { return Mode() != RenderMode::World && !Root()._camera; }

bool Canvas::IsSeenBy(const ::Camera& camera) const {
    return Mode() == RenderMode::World ? Drawable::IsSeenBy(camera) : Root()._camera.Get() == &camera;
}

void Canvas::Submit(DrawQueue& queue) {
    // A nested canvas without its own sorting is painted by the walk of the canvas around it.
    if (!SortsItself()) return;
    const bool inWorld = Mode() == RenderMode::World;
    const View& view = queue.GetView();
    const float depth = IsOverlay() ? 0 : view.DepthOf(Root().Object().Position());
    const float pixelsPerUnit = inWorld ? 1 : ScaleFactor() * World::Use<Graphics>().Magnification();

    const detail::CanvasContents contents(*this);
    TriangleList& list = queue.Add({sortingLayer, sortingOrder, depth});
    const bool depthTest = !IsOverlay() && !overScenery;
    detail::CanvasPainter painter(contents, view, pixelsPerUnit,
                                  {.depthTest = depthTest, .fog = inWorld, .crisp = true}, list);
    painter.Paint();
    // The painter collects these quads while painting, so they are complete only now.
    for (const ScreenQuad& quad : painter.Hidden()) queue.Hide(quad);
}

void Canvas::OnCreate() {
    EventSystem::Current();
    FitToScreen();
}

void Canvas::OnEnable() {
    detail::UISystem::Current().canvases.emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable() { std::erase(detail::UISystem::Current().canvases, Ref(this)); }

void Canvas::Use(RenderMode mode, Ref<::Camera> camera) {
    _mode = mode;
    _camera = std::move(camera);
    // FitToScreen leaves world canvases alone, so the scale of an earlier mode has to be reset
    // here.
    _scaleFactor = 1;
    FitToScreen();
}

float Canvas::ScaleFor(Vec2 screenSize) const {
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const Vec2 ratio = screenSize / (scaler ? scaler->referenceResolution : ReferenceSize);
    // The smaller ratio lets the whole reference area fit on the screen.
    if (!scaler || !scaler->matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    // Blends the ratios geometrically: 0 follows the width, 1 the height. Ratios of 1 and 1.25 at
    // 0.5 give about 1.118.
    return ratio.x * std::pow(ratio.y / ratio.x, *scaler->matchWidthOrHeight);
}
