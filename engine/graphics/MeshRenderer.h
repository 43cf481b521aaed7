#pragma once

#include <memory>

#include "engine/graphics/Renderer.h"

class Model;
struct Mesh;

/// Shows a mesh at its object. All meshes of one texture and blend are drawn in one call, moving or not.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    Bounds WorldBounds() const override;

protected:
    void Draw(DrawQueue& queue, const Surface& surface) override;
};

/// Gives the object itself a renderer for the mesh.
MeshRenderer& ShowMesh(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);
/// Adds a child that shows the model. Its mesh is shared with every equal model's, and so is never to be changed.
SceneObject& AddModel(SceneObject& parent, std::string name, const Model& model, Vec3 localPosition = {},
                      std::shared_ptr<Material> material = nullptr);
