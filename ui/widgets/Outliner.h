/// Prepares the meshes below it for an outline material, which needs normals that do not split at hard edges.
#pragma once

#include "engine/scene/Component.h"

struct Mesh;

class Outliner : public Component {
public:
    /// Stores each vertex's smoothed normal in `uv2` (x and y) and `uv3` (z).
    static Mesh& ProcessMesh(Mesh& m);

    void OnStart() override;
};
