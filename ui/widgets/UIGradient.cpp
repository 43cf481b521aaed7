/*
 * Colours each vertex by its height within the part of the mesh that is drawn, and asks for a
 * redraw when a colour is set.
 */
#include "ui/widgets/UIGradient.h"

#include "engine/math/Bounds.h"
#include "engine/ui/UIMesh.h"

namespace {

Color32 Mix(Color32 from, Color32 to, float t) {
    // The cast drops the fraction: a quarter of the way from 0 to 255 is 63.75 and gives 63.
    const auto mix = [t](float a, float b) { return static_cast<std::uint8_t>(Lerp(a, b, t)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace

void UIGradient::ModifyMesh(UIMesh& mesh) {
    Bounds drawn;
    // Going through the indices keeps vertices that no triangle uses from stretching the range.
    for (const std::uint32_t index : mesh.indices) drawn.Include(mesh.vertices[index].position);
    if (drawn.IsEmpty()) return;
    for (UIVertex& vertex : mesh.vertices) {
        vertex.color = Mix(_bottomColor, _topColor, InverseLerp(drawn.min.y, drawn.max.y, vertex.position.y));
    }
}

void UIGradient::Change(Color32& setting, Color32 color) {
    if (DoNotResetColors) return;
    setting = color;
    SetGraphicDirty();
}
