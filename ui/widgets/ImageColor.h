/// Paints every vertex of a graphic in one colour, from the graphic's next rebuild on.
#pragma once

#include "engine/ui/MeshEffect.h"
#include "engine/ui/UIMesh.h"

class ImageColor : public MeshEffect {
public:
    Color color = Color::White;

    void ModifyMesh(UIMesh& mesh) override {
        for (UIVertex& vertex : mesh.vertices) vertex.color = color;
    }
};
