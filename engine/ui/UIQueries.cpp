/*
 * Works out from the canvases' contents which texts show and which controls a touch reaches. Both
 * queries cut an item's rectangle down to the part inside the screen and its masks. A text is
 * listed if anything is left; for a control, points in that part are hit-tested against all
 * canvases until one leads back to it.
 */
#include "engine/ui/UIQueries.h"

#include <array>

#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace UIQueries {
namespace {

using detail::CanvasContents;

constexpr float FaintestAlpha = CanvasContents::UnseenAlpha;
/// Where a button is tried along each axis, the middle first.
constexpr std::array ProbeShares{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

/// The screen's box around a rectangle in the object's space; empty if the camera cannot see it.
Rect OnScreen(const SceneObject& object, const Rect& local, const Camera* camera) {
    // All four corners count, so a turned rectangle gets the box that encloses it. Without a
    // camera, world positions are taken as screen positions.
    Bounds bounds;
    for (const Vec2& share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        Vec3 point = object.TransformPoint(Vec3(local.PointAt(share), 0));
        if (camera) point = camera->WorldToScreenPoint(point);
        // One corner outside the camera's depth range makes the whole rectangle count as unseen.
        if (camera && (point.z < camera->nearClipPlane || point.z > camera->farClipPlane)) return {};
        bounds.Include(point);
    }
    return Rect::FromCorners(bounds.min, bounds.max);
}

/// What the screen's edges and the masks leave of a rectangle in the item's space.
Rect ShownPart(const CanvasContents& contents, const CanvasContents::Item& item, const Rect& local) {
    Rect shown = OnScreen(item.graphic->Object(), local, contents.camera);
    // Each mask's state names the next one around it, and a negative index ends the chain. The
    // item must show through all of them.
    for (int mask = item.state.mask; mask >= 0; mask = contents.masks[mask].state.mask) {
        const LayoutTransform& window = contents.masks[mask].clipper->Layout();
        shown = shown.Intersection(OnScreen(window.Object(), window.LocalRect(), contents.camera));
    }
    return shown.Intersection(Rect::FromCorners({}, Screen::Size()));
}

std::optional<Vec2> PointThatReaches(const SceneObject& target, const Rect& area,
                                     const std::vector<CanvasContents>& all) {
    if (area.IsEmpty()) return std::nullopt;
    for (const float y : ProbeShares) {
        for (const float x : ProbeShares) {
            // At most 25 points are tried. Across an area from 100 to 200, x goes 150, 125, 175,
            // 105, 195.
            const Vec2 point = area.PointAt({x, y});
            const Graphic* hit = CanvasContents::Hit(all, point);
            // The graphic that is hit may be a child, such as a button's label; what counts is the
            // object that would take the press.
            if (hit && EventSystem::PressTargetOf(hit->Object()).Get() == &target) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const CanvasContents& contents : CanvasContents::OfAllCanvases()) {
        for (const CanvasContents::Item& item : contents.items) {
            auto* text = dynamic_cast<Text*>(item.graphic);
            // The two alphas multiply, so 0.5 inherited and 0.5 of its own are judged as 0.25.
            if (!text || !item.painted || item.state.alpha * text->GetColor().a < FaintestAlpha) continue;
            if (!ShownPart(contents, item, text->TextInfo().bounds).IsEmpty()) texts.push_back(text->ShownText());
        }
    }
    return texts;
}

std::vector<ReachableButton> ReachableButtons() {
    if (!EventSystem::Current().IsEnabled()) return {};
    const std::vector<CanvasContents> all = CanvasContents::OfAllCanvases();
    std::vector<ReachableButton> buttons;
    for (const CanvasContents& contents : all) {
        for (const CanvasContents::Item& item : contents.items) {
            if (!item.graphic->raycastTarget) continue;
            const Ref<SceneObject> target = EventSystem::PressTargetOf(item.graphic->Object());
            const Ref<Selectable> control = target ? target->GetComponent<Selectable>() : nullptr;
            if (!control || !control->IsInteractable()) continue;
            // Several graphics can lead to one control. It is listed once, but if one graphic
            // yields no point, a later one is still tried.
            if (std::ranges::find(buttons, control, &ReachableButton::control) != buttons.end()) continue;

            const Rect area = ShownPart(contents, item, item.graphic->Layout().LocalRect());
            if (const auto point = PointThatReaches(*target, area, all))
                buttons.push_back({control, target->Name(), *point});
        }
    }
    return buttons;
}

}  // namespace UIQueries
