/*
 * Builds models and checks the meshes that come out. Solids are measured by the volume their
 * triangles enclose, which fails when a face is missing or turned inwards; placing is checked by
 * bounds, and painting by the colour at each vertex. The last test needs the engine, since it
 * shows models on objects and follows how long a shared mesh lives.
 */
#include "engine/graphics/Model.h"

#include "engine/graphics/MeshRenderer.h"

#include "tests/support/EngineTest.h"

namespace {

constexpr Color Red{1, 0, 0}, Blue{0, 0, 1};

/// Right only for a closed surface whose every face looks outwards.
float Volume(const Mesh& mesh) {
    const Vec3 anywhere(0.3f, -2, 5);
    float volume = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.triangles[i + n]] - anywhere; };
        const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        EXPECT_GE(glm::dot(face, mesh.normals[mesh.triangles[i]]), -1e-5f) << "a normal points against its face";
        // Adds the signed volume of the tetrahedron between the point and this triangle. On a
        // closed surface the parts outside cancel, so the point does not matter; a surface turned
        // inside out gives a negative sum.
        volume += glm::dot(corner(0), face) / 6;
    }
    return volume;
}

TEST(ModelTest, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const struct {
        const char* name;
        std::function<void(Model&)> make;
        // Worked out by hand. The bevelled box is a core of 1, six slabs of 0.5, twelve edge
        // prisms of 0.125 and eight corners of 1/48: 17/3 in all.
        float volume;
    } cases[] = {
        {"box", [](Model& m) { m.Box({1, 2, 3}, Red); }, 6},
        {"bevelled box", [](Model& m) { m.Box({2, 2, 2}, Red, 0.5f); }, 17.0f / 3},
        {"sphere", [](Model& m) { m.Sphere(1, Red, 48); }, 4 * Pi / 3},
        {"dome", [](Model& m) { m.Dome(1, Red, 48); }, 2 * Pi / 3},
        {"capsule", [](Model& m) { m.Capsule(1, 4, Red, 48); }, 10 * Pi / 3},
        {"cylinder", [](Model& m) { m.Cylinder(1, 2, Red, 48); }, 2 * Pi},
        {"cone", [](Model& m) { m.Cone(1, 3, Red, 48); }, Pi},
        {"torus", [](Model& m) { m.Torus(2, 0.5f, Red, 48, 48); }, Pi * Pi},
        {"concave extrusion", [&](Model& m) { m.Extrude(letterL, 2, Red); }, 8},
        {"other way round", [&](Model& m) { m.Extrude({letterL.rbegin(), letterL.rend()}, 2, Red); }, 8},
        {"downward rod", [](Model& m) { m.Rod({0, 1, 0}, {0, -1, 0}, 1, Red, 48); }, 2 * Pi},
        {"tapered", [](Model& m) { m.Box({2, 2, 2}, Red).Taper(0, 1); }, 4},
        {"mirrored", [](Model& m) { m.Box({1, 1, 1}, Red).Turn(10, 20, 30).At(2, 0, 2).MirrorX().MirrorZ(); }, 4},
        {"flipped", [](Model& m) { m.Box({1, 1, 1}, Red).Scale(-2, 1, 1).Around(3); }, 6},
    };
    for (const auto& [name, make, volume] : cases) {
        SCOPED_TRACE(name);
        Model model;
        make(model);
        // An inscribed polygon of 48 sides has about 0.997 of its circle's area, so round solids
        // come out slightly small.
        EXPECT_NEAR(Volume(*model.Build()), volume, volume * 0.015f);
    }
}

TEST(ModelTest, PlacingIgnoresTheOrderOfCallsAndNests) {
    Model post;
    // Scaled to 4 x 1 x 1, then turned upright, then stood on y = 1 at x = 5, whatever the order
    // written here: x from 4.5 to 5.5 and y from 1 to 5.
    post.Box({1, 1, 1}, Red).On(5, 1, 0).Turn(0, 0, 90).Scale(4, 1, 1);
    Model fence;
    // The copies stand at z = 10, 12 and 14, and their mirror images at x = -5.
    fence.Add(post).At(0, 0, 10).Repeat(3, {0, 0, 2}).MirrorX();

    const Bounds bounds = fence.Build()->bounds;
    EXPECT_LT(glm::distance(bounds.min, Vec3(-5.5f, 1, 9.5f)), 1e-4f);
    EXPECT_LT(glm::distance(bounds.max, Vec3(5.5f, 5, 14.5f)), 1e-4f);
}

TEST(ModelTest, PaintColoursWholeFacesAndGlowSurvivesNesting) {
    Model lamp;
    lamp.Box({1, 1, 1}, Red).Top(Blue);
    lamp.Sphere(1, Color::White).Glow();
    Model nested;
    nested.Add(lamp).Taper(0.5f, 0.5f);

    const auto mesh = nested.Build();
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vec3 normal = mesh->normals[i];
        // Glow leaves zero normals, which mark the sphere. Of the box, only the top has a normal
        // that points almost straight up.
        EXPECT_EQ(mesh->colors[i], Color32(normal == Vec3(0) ? Color::White : normal.y > 0.99f ? Blue : Red));
    }
}

class SharedModelTest : public EngineTest {};

TEST_F(SharedModelTest, ModelsThatBuildEqualMeshesShareOneWhileItIsShown) {
    const auto tree = [](Color leaves, float height) {
        Model tree;
        tree.Cylinder(0.2f, 1, Red).On(0, 0, 0);
        tree.Cone(1, height, leaves).On(0, 1, 0);
        return tree;
    };
    SceneObject& root = CreateObject("Avenue");
    std::shared_ptr<Mesh> first = AddModel(root, "Tree", tree(Blue, 2)).GetComponent<MeshRenderer>()->mesh;
    EXPECT_EQ(AddModel(root, "Tree", tree(Blue, 2)).GetComponent<MeshRenderer>()->mesh, first);
    EXPECT_EQ(tree(Blue, 2).BuildShared(), first);
    EXPECT_NE(tree(Red, 2).BuildShared(), first);       // Another colour,
    EXPECT_NE(tree(Blue, 2.01f).BuildShared(), first);  // another shape,
    EXPECT_NE(tree(Blue, 2).Build(), first);            // or a mesh to change is a mesh of its own.

    // Once nothing shows it, an equal model builds it anew.
    const std::size_t vertices = first->vertices.size();
    Destroy(root);
    Step();
    // Only the pointer here is left, so whatever finds shared meshes must not keep them alive
    // itself.
    ASSERT_EQ(first.use_count(), 1);
    const std::weak_ptr<Mesh> gone = first;
    first.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(tree(Blue, 2).BuildShared()->vertices.size(), vertices);
}

}  // namespace
