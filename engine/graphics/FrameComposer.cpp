/*
 * Builds a frame in a fixed order: Begin surveys the scene and empties the frame, then each camera
 * adds its passes, and for the screen the overlay follows. The survey leaves the drawables,
 * shading, fog and sky in members that the later steps read, so it has to come first. One queue
 * serves the views in turn: each begins it anew and moves its triangles into the frame before the
 * next view starts.
 */
#include "engine/graphics/FrameComposer.h"

#include "engine/core/Guarded.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Light.h"
#include "engine/input/Screen.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Scenes.h"

Frame& FrameComposer::ComposeScreen(const std::vector<Ref<Camera>>& cameras) {
    Begin(Screen::Size(), cameras.empty() ? nullptr : cameras.front().Get());
    for (const Ref<Camera>& camera : cameras) AddCamera(*camera);
    AddOverlay();
    return _frame;
}

const Frame& FrameComposer::ComposeCamera(const Camera& camera) {
    Begin(camera.PixelSize(), &camera);
    if (camera.background == Camera::Background::None && camera.targetTexture) {
        // Without a background it paints over what its texture already shows.
        TriangleList& list = _frame.AddPass(Mat4(1)).triangles;
        list.SetStyle({.texture = camera.targetTexture});
        list.AddQuad({{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}});
    }
    AddCamera(camera);
    return _frame;
}

void FrameComposer::Begin(Vec2 size, const Camera* lowest) {
    Survey();
    _frame.Begin(size);
    _opaquePasses.clear();
    // With no camera, or a lowest one that has no background, a pass without triangles clears the
    // picture to black.
    if (!lowest || lowest->background == Camera::Background::None) _frame.AddPass(Mat4(1)).clearColor = Color::Black;
}

void FrameComposer::Survey() {
    const Atmosphere* atmosphere = nullptr;
    std::vector<const Light*> lights;
    _drawables.clear();
    for (const SceneObject* root : detail::SearchRoots()) {
        root->VisitComponents(Include::Active, [&](Component& component) {
            if (!component.IsActiveAndEnabled()) return true;
            if (auto* drawable = ComponentCast<Drawable>(&component)) {
                _drawables.emplace_back(drawable);
            } else if (const auto* light = ComponentCast<const Light>(&component)) {
                lights.push_back(light);
            } else if (!atmosphere) {
                // The first active atmosphere met wins, and later ones are passed over.
                atmosphere = ComponentCast<const Atmosphere>(&component);
            }
            return true;
        });
    }
    _shading = Shading(atmosphere ? atmosphere->light : Daylight{});
    _fog = atmosphere ? atmosphere->fog : Fog{};
    _sky = atmosphere ? atmosphere->sky : SkyGradient{};
    // The lights wait until here because the shading is built from the atmosphere's daylight, and
    // the atmosphere may be met after them.
    for (const Light* light : lights) _shading.Add(*light);
}

void FrameComposer::AddCamera(const Camera& camera) {
    const View view = camera.CurrentView();
    _queue.Begin(&camera, view, _shading);
    for (const Ref<Drawable>& drawable : _drawables) {
        if (drawable && !drawable->IsOverlay() && drawable->IsSeenBy(camera)) Submit(*drawable);
    }

    // This reference stays valid while the sky and the sorted pass are added below, since the
    // frame keeps its passes in a deque.
    RenderPass& opaque = AddWorldPass(view);
    opaque.clearDepth = true;
    if (camera.background == Camera::Background::Color) opaque.clearColor = camera.backgroundColor;
    _queue.MoveOpaqueTo(opaque.triangles);
    if (camera.background == Camera::Background::Sky) AddSky();
    _queue.MoveSortedTo(AddWorldPass(view).triangles);

    // What this view's interface hides of the views below it, they need not paint.
    for (RenderPass* below : _opaquePasses) std::ranges::copy(_queue.Hidden(), std::back_inserter(below->hidden));
    // Listed only after the loop, so that a view's interface closes off parts of the views below
    // it but not of its own opaque pass.
    _opaquePasses.push_back(&opaque);
}

RenderPass& FrameComposer::AddWorldPass(const View& view) {
    RenderPass& pass = _frame.AddPass(view.WorldToClip());
    if (_fog.enabled) {
        constexpr float Thinnest = 0.001f;
        // The dot product of this plane with a position (x, y, z, 1) is its depth less the fog's
        // start. Divided by the fog's thickness, that gives the share of fog: with a start of 100
        // and an end of 300, a depth of 150 gives 0.25. The lower limit on the thickness avoids a
        // division by zero when both distances are equal.
        const Vec4 pastStart(view.Forward(), view.DepthOf(Vec3(0)) - _fog.start);
        pass.fogPlane = pastStart / std::max(_fog.end - _fog.start, Thinnest);
        pass.fogColor = _fog.color;
    }
    return pass;
}

void FrameComposer::AddSky() {
    // Drawn at the far plane after the opaque things, so that only the pixels that they left are painted.
    RenderPass& pass = _frame.AddPass(Mat4(1));
    pass.backdrop = true;
    TriangleList& list = pass.triangles;
    list.SetStyle({.blend = Blend::Opaque, .depthTest = true});
    const auto addBand = [&list](float fromY, Color from, float toY, Color to) {
        list.AddQuad({.position = {-1, fromY, 1}, .color = from}, {.position = {-1, toY, 1}, .color = to},
                     {.position = {1, toY, 1}, .color = to}, {.position = {1, fromY, 1}, .color = from});
    };
    // The horizon is a share of the height, turned into a clip coordinate: 0.25 becomes -0.5, so
    // one plain band runs from -1 to -0.5 and the gradient from there to 1.
    const float horizon = Lerp(-1, 1, _sky.horizon);
    addBand(-1, _sky.bottom, horizon, _sky.bottom);
    addBand(horizon, _sky.bottom, 1, _sky.top);
}

void FrameComposer::AddOverlay() {
    const View view = View::OfScreen(_frame.Size());
    _queue.Begin(nullptr, view, _shading);
    for (const Ref<Drawable>& drawable : _drawables) {
        if (drawable && drawable->IsOverlay()) Submit(*drawable);
    }
    _frame.Overlay().toClip = view.WorldToClip();
    // The overlay is painted without depth, so the order of these triangles alone decides what
    // covers what.
    _queue.MoveSortedTo(_frame.Overlay().triangles);
}

void FrameComposer::Submit(Drawable& drawable) {
    Guarded(drawable, [&] { drawable.Submit(_queue); });
}
