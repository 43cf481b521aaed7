#include "engine/graphics/MeshRenderer.h"

#include "engine/core/World.h"
#include "engine/graphics/MeshPainter.h"
#include "engine/graphics/Model.h"

Bounds MeshRenderer::WorldBounds() const { return mesh ? mesh->bounds.Transformed(Object().LocalToWorld()) : Bounds{}; }

void MeshRenderer::Draw(DrawQueue& queue, const Surface& surface) {
    World::Use<MeshPainter>().Paint(*mesh, Object().LocalToWorld(), surface, queue, ListFor(queue, surface));
}

MeshRenderer& ShowMesh(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.sharedMaterial = std::move(material);
    return renderer;
}

SceneObject& AddModel(SceneObject& parent, std::string name, const Model& model, Vec3 localPosition,
                      std::shared_ptr<Material> material) {
    return ShowMesh(parent.AddChild(std::move(name), localPosition), model.Build(), std::move(material)).Object();
}
