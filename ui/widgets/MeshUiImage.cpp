/*
 * Scales a mesh to its rectangle's size and centres the mesh's origin there, leaving colours and
 * triangles to its base.
 */
#include "ui/widgets/MeshUiImage.h"

#include "engine/graphics/Mesh.h"
#include "engine/ui/LayoutTransform.h"

namespace UI::UILibrary {

void MeshUiImage::OnPopulateMesh(UIMesh& mesh) {
    if (!_mesh) return;
    const Vec2 meshSize = _mesh->bounds.Size();
    if (meshSize.x == 0 || meshSize.y == 0) return;

    const Rect rect = Layout().LocalRect();
    Vec2 fit = rect.Size() / meshSize;
    // The smaller factor keeps the whole mesh size inside: 200 by 100 over 2 by 2 gives 50 for
    // both.
    if (_preserveAspectRation) fit = Vec2(std::min(fit.x, fit.y));
    for (size_t i = 0; i < _mesh->vertices.size(); ++i) {
        UIVertex& vertex = AddTinted(mesh, *_mesh, i, Vec2(_mesh->vertices[i]) * _scale * fit + rect.Center());
        if (i < _mesh->uv.size()) vertex.uv = _mesh->uv[i];
    }
    AddTriangles(mesh, *_mesh);
}

}  // namespace UI::UILibrary
