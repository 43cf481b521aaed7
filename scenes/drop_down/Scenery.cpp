/*
 * Sets the sky's colours and fog, then strews two layers of clouds down the column's depth. Both
 * layers hang from one object whose follow component holds a factor for each, while every cloud
 * also drifts sideways by itself. Places come from fixed steps, not from chance, so each build
 * gives the same sky.
 */
#include "scenes/drop_down/Scenery.h"

#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "minigames/drop_down/DropDownCameraController.h"
#include "scenes/art/Palette.h"
#include "scenes/drop_down/DropDownLayers.h"

using namespace Palette;

namespace DropDown {

namespace {
// The seed only moves the right-hand puff: seeds 0, 1 and 2 put it at 0.8, 0.9 and 1.0 times the
// size.
Model CloudModel(float size, int seed) {
    Model cloud;
    cloud.Sphere(size, White, 7).Scale(1.3f, 0.6f, 0.8f).Glow();
    cloud.Sphere(size * 0.7f, White, 6).Scale(1.2f, 0.7f, 0.8f).Glow().At(-size * 0.9f, -size * 0.15f, 0.2f);
    cloud.Sphere(size * 0.75f, Cloud, 6)
        .Scale(1.2f, 0.7f, 0.8f)
        .At(size * (0.8f + 0.1f * (seed % 3)), -size * 0.1f, 0.3f);
    return cloud;
}

/// A layer of clouds spread down through `depth`, wrapping round sideways at `reach`.
void AddCloudLayer(SceneObject& layer, float depth, float spacing, float size, float z, float reach, float speed) {
    // Three meshes serve the whole layer, picked in turn by i % 3.
    const auto meshes = {CloudModel(size, 0).Build(), CloudModel(size * 0.8f, 1).Build(),
                         CloudModel(size * 1.2f, 2).Build()};
    int i = 0;
    for (float y = 6; y > -depth; y -= spacing, ++i) {
        // Steps of the golden ratio never bunch up.
        const float x = (std::fmod(i * 0.618f, 1.f) * 2 - 1) * reach;
        SceneObject& cloud = layer.AddChild("Cloud", {x, y + std::fmod(i * 0.37f, 1.f) * spacing * 0.4f, z});
        ShowMesh(cloud, *(meshes.begin() + i % 3));
        auto& drift = cloud.AddComponent<CloudMovement>();
        drift._minSpeed = speed * 0.5f;
        drift._maxSpeed = speed;
        drift.repositionXAt = reach;
    }
}
}  // namespace

void BuildScenery(float depth) {
    Atmosphere& air = Atmosphere::Current();
    air.sky.top = Color::Hex(0x3C9BF0);
    air.sky.bottom = Color::Hex(0xBFE8FF);
    // The fog takes the colour of the lower sky, so distant things melt into it.
    air.fog = {.enabled = true, .color = air.sky.bottom, .start = 30, .end = 90};

    SceneObject& scenery = CreateObject("Scenery");
    scenery.SetLayer(SceneryLayer);
    auto& follow = scenery.AddComponent<DropDownCameraFollowDamp>();
    SceneObject& far = scenery.AddChild("FarClouds");
    AddCloudLayer(far, depth * 0.15f, 9, 2.6f, 40, 30, 0.6f);
    SceneObject& near = scenery.AddChild("NearClouds");
    // The share of the depth is one minus the follow factor below: at 0.4 of the camera's pace, a
    // fall of 1500 passes only 900 of this layer. Change the two together.
    AddCloudLayer(near, depth * 0.6f, 7, 1.5f, 14, 16, 1.2f);
    follow._dampFollowData = {{far, 0.85f}, {near, 0.4f}};
}

}  // namespace DropDown
