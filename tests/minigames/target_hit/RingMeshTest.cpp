/*
 * Builds ring meshes from tubes and checks them vertex by vertex, then lets a generator turn a
 * list of tubes and hit zones into scene objects. Each tube starts where the one before it ends,
 * so its mesh depends on its place in the list. Meshes, visuals and zones are matched by that same
 * index.
 */
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "minigames/target_hit/TargetGenerator.h"
#include "tests/support/EngineTest.h"

namespace TargetHit {

using RingMesh = EngineTest;

TEST_F(RingMesh, FourSidesFromOneToTwoHaveFourFacesAndASeamOfTheirOwn) {
    const Tube tube{.height = 0.5f, .sidesAmount = 4, .radius = 2};
    const std::shared_ptr<Mesh> mesh = tube.RenderMesh(CreateObject("Ring"), 1);
    // Four faces of five columns with two vertices each make 40, as the fifth column repeats the
    // first for the seam. Four faces of four sides with two triangles each make 4 * 4 * 6 = 96
    // indices.
    ASSERT_EQ(mesh->vertices.size(), 40u);
    ASSERT_EQ(mesh->triangles.size(), 96u);
    const auto near = [](Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-5f; };
    EXPECT_TRUE(near(mesh->vertices[0], {1, 0, 0}));
    EXPECT_TRUE(near(mesh->vertices[1], {2, 0, 0}));
    EXPECT_TRUE(near(mesh->vertices[8], mesh->vertices[0]));
    EXPECT_TRUE(near(mesh->vertices[9], mesh->vertices[1]));
    EXPECT_TRUE(near(mesh->vertices[10], {1, 0.5f, 0}));
    EXPECT_TRUE(near(mesh->vertices[20], {2, 0.5f, 0}));
    EXPECT_TRUE(near(mesh->vertices[30], {1.5f, 0.5f, 0})) << "the inner wall stands halfway";
    // Vertices 20 to 29 are the outer wall, so 23 is in its second column, a quarter turn from +x
    // to +z.
    EXPECT_TRUE(near(mesh->normals[23], {0, 0, 1}));
    EXPECT_TRUE(near(mesh->normals[33], {0, 0, -1}));
    EXPECT_EQ(mesh->uv[3], Vec2(1, 0.25f));
    EXPECT_EQ((std::vector<std::uint32_t>(mesh->triangles.begin(), mesh->triangles.begin() + 6)),
              (std::vector<std::uint32_t>{3, 2, 0, 1, 3, 0}));
    // The top's indices follow the bottom's 4 * 6 = 24. Its winding is the reverse, so that both
    // faces look out of the tube.
    EXPECT_EQ((std::vector<std::uint32_t>(mesh->triangles.begin() + 24, mesh->triangles.begin() + 30)),
              (std::vector<std::uint32_t>{10, 12, 13, 10, 13, 11}));
    EXPECT_NEAR(mesh->bounds.Size().x, 4, 1e-4f);
}

TEST_F(RingMesh, TheFirstTubeIsADiscAndEachZoneGetsItsRingsMesh) {
    auto& generator = CreateObject("Target").AddComponent<TargetGenerator>();
    generator.visualsRoot = generator.Object().AddChild("Visuals");
    generator.collidersRoot = generator.Object().AddChild("Zones");
    generator.ringsLocalPosition = {0, 0.3f, 0};
    generator.tubes = {{.radius = 1}, {.radius = 2.5f}};
    SceneObject& zone = CreateTemplate("Zone");
    zone.AddChild("Trigger").AddComponent<TargetZoneController>();
    zone.FindDescendant("Trigger")->AddComponent<MeshCollider>();
    // Both zones name one template, so the scores and meshes below must be set on the copies.
    generator.hitZones = {{.tubeColliderSettings = {.baseScore = 5}, .targetZoneController = zone},
                          {.tubeColliderSettings = {.baseScore = 2}, .targetZoneController = zone}};
    generator.GenerateMeshes();
    generator.GenerateHitZones();

    EXPECT_EQ(generator.meshes[0]->vertices[0], Vec3(0));
    EXPECT_EQ(generator.meshes[1]->vertices[0], Vec3(1, 0, 0));
    ASSERT_EQ(generator.collidersRoot->ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SceneObject& copy = generator.collidersRoot->Child(i);
        EXPECT_EQ(copy.LocalPosition(), Vec3(0, 0.3f, 0));
        const auto controller = copy.GetComponentInChildren<TargetZoneController>();
        EXPECT_EQ(controller->renderPart, generator.tubeVisuals[i]);
        EXPECT_EQ(controller->setting.baseScore, i == 0 ? 5 : 2);
        EXPECT_EQ(copy.GetComponentInChildren<MeshCollider>()->mesh, generator.meshes[i]);
    }
}

}  // namespace TargetHit
