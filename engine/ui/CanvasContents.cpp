/*
 * Flattens the object tree of a self-sorting canvas into a list of graphics in painting order,
 * each with the combined effect of the groups, pressed controls and masks above it. The
 * constructor first gathers the state from the ancestors, then walks down, handing every child a
 * copy of its parent's state. Drawing goes through the list forwards and hit tests go backwards,
 * so the topmost graphic answers first. Masks form chains by index, each link naming the next one
 * out.
 */
#include "engine/ui/CanvasContents.h"

#include <limits>
#include <map>
#include <ranges>
#include <tuple>

#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

namespace detail {
namespace {

// Shrinks about the control's centre c by k: p becomes p * k + c * (1 - k), which then passes
// through the state so far. With c = 100 and k = 0.9, 100 stays put and 200 moves to 190.
void ApplyControl(const Selectable& control, Inherited& state) {
    state.grey |= control.greyWhenOff && !control.interactable;
    const float pressed = control.PressAmount();
    if (pressed <= 0) return;
    const float scale = Lerp(1, control.pressedScale, pressed);
    const Vec3 center = control.Object().TransformPoint(Vec3(control.Layout().LocalRect().Center(), 0));
    state.brightness *= Lerp(1, control.pressedBrightness, pressed);
    // Must come before the scale changes, as it needs the scale of the controls further out.
    state.shift += center * (1 - scale) * state.scale;
    state.scale *= scale;
}

/// Adds what the object's own components do. False if a disabled canvas hides it.
bool Inherit(const SceneObject& object, Inherited& state) {
    // By index, since asking a control for its rectangle may add a layout transform.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        const Component* component = object.Components()[i].get();
        if (ComponentCast<const Canvas>(component)) {
            if (!component->Enabled()) return false;
            // Replaced and not combined: a nested canvas needs a raycaster of its own for its
            // graphics to be touched.
            state.hasRaycaster = HasEnabled<GraphicRaycaster>(object);
        } else if (!component->Enabled()) {
            continue;
        } else if (const auto* group = ComponentCast<const CanvasGroup>(component)) {
            state.alpha *= Clamp01(group->alpha);
            state.blocksRaycasts &= group->blocksRaycasts;
        } else if (const auto* control = ComponentCast<const Selectable>(component)) {
            ApplyControl(*control, state);
        }
    }
    return true;
}

const Canvas* FirstCanvas(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (const auto* canvas = ComponentCast<const Canvas>(component.get())) return canvas;
    }
    return nullptr;
}

// Recurses to the top first, so effects apply from the outside in. The object itself is left out,
// since Walk adds it.
bool InheritFromAbove(const SceneObject& object, Inherited& state) {
    const Ref<SceneObject> parent = object.Parent();
    return !parent || (InheritFromAbove(*parent, state) && Inherit(*parent, state));
}

auto PaintingOrder(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.WorldCamera();
    // Infinity sorts canvases without a camera behind all others in the list, which paints them on
    // top.
    const float cameraDepth = camera ? camera->depth : std::numeric_limits<float>::infinity();
    const float distance = camera ? camera->CurrentView().DepthOf(canvas.Root().Object().Position()) : 0;
    // Negated so that the farther canvas is painted first: distances 10 and 5 sort as -10 and -5.
    return std::tuple(cameraDepth, canvas.sortingLayer, canvas.sortingOrder, -distance);
}

bool IsOnScreen(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.WorldCamera();
    return canvas.IsOverlay() || (camera && camera->IsActiveAndEnabled() && canvas.IsSeenBy(*camera));
}

}  // namespace

CanvasContents::CanvasContents(const Canvas& canvas) : canvas(&canvas), camera(canvas.WorldCamera().Get()) {
    Inherited state;
    // Only components are inherited from above, not masks, so a canvas that sorts itself starts
    // with no mask.
    if (InheritFromAbove(canvas.Object(), state)) Walk(canvas.Object(), state);
}

std::vector<CanvasContents> CanvasContents::OfAllCanvases() {
    // A multimap, since canvases may share a key; equal ones keep the order in which they were
    // found.
    std::multimap<decltype(PaintingOrder(std::declval<Canvas>())), const Canvas*> sorted;
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
        if (canvas->SortsItself() && IsOnScreen(*canvas)) sorted.emplace(PaintingOrder(*canvas), canvas.Get());
    }
    std::vector<CanvasContents> all;
    for (const auto& [order, canvas] : sorted) all.emplace_back(*canvas);
    return all;
}

Graphic* CanvasContents::Hit(const std::vector<CanvasContents>& all, Vec2 screenPoint) {
    for (const CanvasContents& contents : std::views::reverse(all)) {
        for (const Item& item : std::views::reverse(contents.items)) {
            // What its groups have faded out is not drawn: it takes the touch, and nothing in it answers. A graphic of
            // a clear colour of its own still answers, since that is how a tap area is made.
            if (contents.IsHit(item, screenPoint)) return item.state.alpha < UnseenAlpha ? nullptr : item.graphic;
        }
    }
    return nullptr;
}

bool CanvasContents::IsHit(const Item& item, Vec2 screenPoint) const {
    if (!item.graphic->raycastTarget || !item.state.blocksRaycasts || !item.state.hasRaycaster) return false;
    if (!item.graphic->Layout().ContainsScreenPoint(screenPoint, camera)) return false;
    // The point must lie inside the whole chain, from the innermost mask outwards until -1.
    for (int mask = item.state.mask; mask >= 0; mask = masks[mask].state.mask) {
        if (!masks[mask].clipper->Layout().ContainsScreenPoint(screenPoint, camera)) return false;
    }
    return item.graphic->IsRaycastLocationValid(screenPoint, camera);
}

void CanvasContents::Walk(const SceneObject& object, Inherited state) {
    if (!Inherit(object, state)) return;
    AddGraphics(object, state);
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        // A nested canvas that overrides sorting has its own entry in OfAllCanvases; walking into
        // it here would paint it twice.
        if (const Canvas* nested = FirstCanvas(child); !nested || !nested->overrideSorting) Walk(child, state);
    }
}

void CanvasContents::AddGraphics(const SceneObject& object, Inherited& state) {
    const std::size_t first = items.size();
    Clipper* clipper = nullptr;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (auto* graphic = ComponentCast<Graphic>(component.get())) {
            // Stored with the state from before this object's clipper, which therefore clips the
            // children but not the graphics beside it.
            items.push_back({graphic, state});
        } else if (!clipper) {
            // The first enabled clipper on the object counts; further ones are ignored.
            clipper = ComponentCast<Clipper>(component.get());
        }
    }
    if (!clipper) return;

    const auto* mask = dynamic_cast<const Mask*>(clipper);
    // The object's first graphic can be left unpainted, yet it stays in the list and can still be
    // hit.
    if (mask && first < items.size()) items[first].painted = mask->showMaskGraphic;
    masks.push_back({clipper, state});
    // Set after the link is stored, so that the link keeps the outer mask. The reference carries
    // the new index back to Walk for the children.
    state.mask = static_cast<int>(masks.size()) - 1;
}

}  // namespace detail
