/// The base of graphics that draw a mesh. It gives its object a fresh mask, so that the mask takes the mesh's shape.
#pragma once

#include "engine/ui/Graphic.h"

struct Mesh;

class MaskResettingGraphic : public Graphic {
public:
    void OnCreate() override;

protected:
    /// Adds a vertex of `source` at `position`, tinted by this graphic's colour.
    UIVertex& AddTinted(UIMesh& drawn, const Mesh& source, size_t vertex, Vec2 position) const;
    static void AddTriangles(UIMesh& drawn, const Mesh& source);
};
