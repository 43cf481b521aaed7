/// Draws the x and y of a mesh, scaled to its rectangle, with the mesh's origin in the middle.
#pragma once

#include "ui/widgets/MaskResettingGraphic.h"

namespace UI::UILibrary {

class MeshUiImage : public MaskResettingGraphic {
public:
    std::shared_ptr<Mesh> _mesh;  ///< None, or one without width or height, draws nothing.
    Vec2 _scale{1, 1};
    bool _preserveAspectRation = false;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
};

}  // namespace UI::UILibrary
