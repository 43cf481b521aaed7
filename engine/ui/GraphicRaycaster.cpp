/*
 * Tests each item of the canvas's contents against the point, then reverses the hits to put the
 * topmost first. Without an active, enabled canvas beside it there are none.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/Graphic.h"

std::vector<Ref<SceneObject>> GraphicRaycaster::Raycast(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return {};

    const detail::CanvasContents contents(*canvas);
    std::vector<Ref<SceneObject>> hits;
    for (const auto& item : contents.items) {
        if (contents.IsHit(item, screenPoint)) hits.emplace_back(item.graphic->Object());
    }
    std::ranges::reverse(hits);
    return hits;
}
