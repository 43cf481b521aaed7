/*
 * Puts a mesh into the draw queue. Drawing only hands over a job, which carries its own copies of
 * the transform and surface and holds the mesh, so that it can run later on a thread of the
 * queue's choosing. ShowMesh and AddModel attach such a renderer to an object or to a new child.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/World.h"
#include "engine/core/Workers.h"
#include "engine/graphics/MeshPainter.h"
#include "engine/graphics/Model.h"

Bounds MeshRenderer::WorldBounds() const { return mesh ? mesh->bounds.Transformed(Object().LocalToWorld()) : Bounds{}; }

namespace {

/// A painter for each thread that fills draw queues.
struct MeshPainters {
    std::vector<MeshPainter> painters = std::vector<MeshPainter>(World::Use<Workers>().Count());
};

}  // namespace

void MeshRenderer::Draw(DrawQueue& queue, const Surface& surface) {
    // The mesh is held in case a later submission lets it go.
    FillLater(queue, surface,
              [mesh = mesh, toWorld = Object().LocalToWorld(), surface, &queue,
               &painters = World::Use<MeshPainters>().painters](TriangleList& list, int thread) {
                  // The thread's number picks the painter, so no two threads share scratch memory.
                  painters[thread].Paint(*mesh, toWorld, surface, queue, list);
              });
}

MeshRenderer& ShowMesh(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.sharedMaterial = std::move(material);
    return renderer;
}

SceneObject& AddModel(SceneObject& parent, std::string name, const Model& model, Vec3 localPosition,
                      std::shared_ptr<Material> material) {
    return ShowMesh(parent.AddChild(std::move(name), localPosition), model.BuildShared(), std::move(material)).Object();
}
