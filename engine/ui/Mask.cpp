/*
 * Builds clip polygons anticlockwise from the bottom left, counting a negative size as zero;
 * without a graphic, Mask falls back to the rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Graphic.h"

std::vector<Vec2> Clipper::Shape() {
    const Vec2 min = Layout().LocalRect().Min();
    const Vec2 max = min + glm::max(Layout().Size(), Vec2(0));
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

std::vector<Vec2> Mask::Shape() {
    const auto graphic = GetComponent<Graphic>();
    return graphic ? graphic->MaskOutline() : Clipper::Shape();
}
