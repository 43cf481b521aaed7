/*
 * Turns the visible drum part, pushes touching bodies along the wall, and swaps meshes and
 * materials when the game's mode changes. The push is a force of its own, set by
 * rotationSpeedFactor and not by rotationSpeed. The dirt list is shared by the whole class, and
 * OnFrame drops its empty references.
 */
#include "minigames/trommel/drum/Drum.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/trommel/GameManager.h"

namespace TrommelGame {

void TrommelController::OnFrame() {
    angle += rotationSpeed * Time::Delta();
    if (rotationPart) rotationPart->SetRotation(AngleAxis(angle, Axis::Forward));
}

void TrommelController::OnCollisionStay(const Collision& collision) {
    if (!collision.body) return;
    for (const ContactPoint& contact : collision.contacts) {
        // The tangent to the wall at this contact, at right angles to the drum's axis. Swapping
        // the cross product's operands would drag bodies the other way.
        const Vec3 along = Normalized(glm::cross(contact.normal, -Axis::Forward)) * rotationSpeedFactor;
        collision.body->AddForceAtPosition(along, contact.point);
    }
}

void TrommelVisualSwitcher::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    if (const Ref<GameManager> game = container.GetService<GameManager>())
        game->Mode().Subscribe([this](MinigameMode mode) { SetGameMode(mode); }).AddTo(*this);
}

void TrommelVisualSwitcher::SetGameMode(MinigameMode mode) {
    // The first entry for the mode wins if there are several.
    const auto settings = std::ranges::find(modesSettings, mode, &ModeSettings::Mode);
    if (settings == modesSettings.end()) return;
    if (insideMeshRenderrer) {
        insideMeshRenderrer->mesh = settings->InsideMesh;
        insideMeshRenderrer->sharedMaterial = settings->Material;
    }
    if (outsideMeshRenderrer) outsideMeshRenderrer->sharedMaterial = settings->Material;
    if (backgroundMeshRenderrer) {
        backgroundMeshRenderrer->mesh = settings->backgroundMesh;
        backgroundMeshRenderrer->sharedMaterial = settings->backgroundMaterial;
    }
}

void DirtSpawner::OnFrame() {
    if (currentCount == 0) currentCount = -1;
    std::erase_if(*spawnedObjects, [](const Ref<SceneObject>& dirt) { return !dirt; });
}

std::vector<Ref<SceneObject>> DirtSpawner::GetInRadius(Vec3 point, float radius) {
    std::vector<Ref<SceneObject>> near;
    for (const Ref<SceneObject>& dirt : *spawnedObjects) {
        // Compares squares to spare a root; dirt exactly at the radius is left out.
        if (dirt && SquaredLength(dirt->Position() - point) < radius * radius) near.push_back(dirt);
    }
    return near;
}

}  // namespace TrommelGame
