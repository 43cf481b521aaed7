/*
 * Checks what the camera shows by counting triangles, draw calls and visible renderers. Unit cubes
 * are the measure: one seen straight on shows a single face, two triangles, as the faces turned
 * away are not sent. Draw composes a picture without stepping the world, so a test can change the
 * scene and look at the result within the same frame. The parameterised suite runs one check over
 * many ways of hiding a cube and bringing it back.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/TrailRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

class CameraTest : public EngineTest {
protected:
    static MeshRenderer& AddCube(Vec3 position) {
        Model cube;
        cube.Box(Vec3(1), Color::White);
        return ShowMesh(CreateObject("Cube", position), cube.Build());
    }

    static FrameStatistics Draw() {
        World::Use<Graphics>().Draw();
        return World::Use<Graphics>().Statistics();
    }
};

// Composing keeps its lists' memory from frame to frame, but not what a scene that has gone needed.
TEST_F(CameraTest, ComposingKeepsNoMemoryForASceneThatHasGone) {
    Scenes::Register("Crowd", [] {
        CreateMainCamera({0, 0, -10}, {0, 0, 0});
        for (int i = 0; i < 200; ++i) AddCube({i % 20 * 0.5f - 5, i / 20 * 0.5f - 2.5f, 5});
    });
    Scenes::Register("Lone", [] {
        CreateMainCamera({0, 0, -10}, {0, 0, 0});
        AddCube({0, 0, 0});
    });
    Await(Scenes::Load("Crowd"));
    EXPECT_GE(Draw().triangles, 300);
    // Further draws give the memory time to settle before it is measured, here and after the
    // change of scene.
    for (int i = 0; i < 3; ++i) Draw();
    const std::size_t crowd = World::Use<Graphics>().ScratchBytes();

    Await(Scenes::Load("Lone"));
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_LT(World::Use<Graphics>().ScratchBytes(), crowd / 20);
}

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    Camera& camera = CreateMainCamera({1, 2, 3}, {11, 2, 3}, 90);
    // The camera looks along +x, so its right is -z. At a field of view of 90 degrees, a depth of
    // 10 shows 10 units up and 10 times the aspect sideways. An orthographic size of 10 gives the
    // same extent, so this one point serves both projections.
    const Vec3 topRight(11, 12, 3 - 10 * camera.Aspect());
    camera.orthographicSize = 10;
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint(topRight), Vec3(540, 960, 10)), 0.01f);
        EXPECT_LT(glm::distance(camera.ViewportToWorldPoint({1, 1, 10}), topRight), 0.001f);
        const Ray ray = camera.ScreenPointToRay({540, 960});
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, topRight)), topRight), 0.001f);
        // One unit behind the camera, which the sign of the depth must tell.
        EXPECT_LT(camera.WorldToViewportPoint({0, 2, 3}).z, 0);
    }
}

TEST_F(CameraTest, OnlyFacesInViewAreSentAndAllInOneDraw) {
    Camera& camera = CreateMainCamera({0, 0, -10}, {0, 0, 0});
    // A plain colour adds no triangles of its own, so the counts below are those of the cubes
    // alone.
    camera.background = Camera::Background::Color;
    // Only bit 0 is set, so the cube moved to layer 3 is left out.
    camera.cullingMask = 1;
    // Each cube has a material of its own, and still they must go out in one draw call. With the
    // cube below, 16 are in view, at two triangles each.
    for (int i = 0; i < 15; ++i) AddCube({0, 0, i}).OwnMaterial().color = {i / 15.0f, 1, 1};
    EXPECT_TRUE(AddCube({0, 0, 0}).IsVisible());

    EXPECT_FALSE(AddCube({0, 0, -20}).IsVisible());
    EXPECT_FALSE(AddCube({5, 0, 0}).IsVisible());
    EXPECT_FALSE(AddCube({0, 0, 1000}).IsVisible());
    AddCube({0, 0, 0}).Object().SetLayer(3);
    AddCube({0, 0, 0}).SetEnabled(false);
    AddCube({0, 0, 0}).Object().SetActive(false);
    EXPECT_EQ(Draw().drawCalls, 1);
    EXPECT_EQ(Draw().triangles, 16 * 2);

    Destroy(camera.Object());
    Step();
    EXPECT_FALSE(Camera::Main());
    EXPECT_EQ(Draw().triangles, 0);
}

/// A way for a renderer to leave the picture: `hide` builds it out of sight and gives what brings it back.
struct HiddenRenderer {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::function<std::function<void()>(SceneObject& place)> hide;
};

/// A block with a cube on a child, as scenery is built.
SceneObject& BlockTemplate(bool cubeActive = true) {
    SceneObject& block = CreateTemplate("Block");
    Model cube;
    cube.Box(Vec3(1), Color::White);
    ShowMesh(block.AddChild("Cube"), cube.Build()).Object().SetActive(cubeActive);
    return block;
}

const HiddenRenderer kHiddenRenderers[] = {
    {"DeactivatedAfterCopy",
     [](SceneObject& place) {
         SceneObject& copy = Instantiate(BlockTemplate(), place.Position(), NoRotation, place);
         copy.SetActive(false);
         // The capture refers to the object itself, not to the local reference, so it stays valid
         // after this function returns.
         return [&copy] { copy.SetActive(true); };
     }},
    {"InactiveInTheTemplate",
     [](SceneObject& place) {
         SceneObject& copy = Instantiate(BlockTemplate(false), place);
         return [&copy] { copy.Find("Cube")->SetActive(true); };
     }},
    {"DeactivatedWhileBeingAssembled",
     [](SceneObject& place) {
         // A local handle, filled inside the assembly, so the function returned below has to copy
         // it.
         Ref<SceneObject> copy;
         Assemble([&] {
             copy = Instantiate(BlockTemplate(), place);
             copy->SetActive(false);
         });
         return [copy] { copy->SetActive(true); };
     }},
    {"MadeOnAnInactiveObject",
     [](SceneObject& place) {
         SceneObject& object = place.AddChild("Cube");
         object.SetActive(false);
         Model cube;
         cube.Box(Vec3(1), Color::White);
         ShowMesh(object, cube.Build());
         return [&object] { object.SetActive(true); };
     }},
    {"DisabledAndEnabled",
     [](SceneObject& place) {
         MeshRenderer& renderer = *Instantiate(BlockTemplate(), place).GetComponentInChildren<MeshRenderer>();
         renderer.SetEnabled(false);
         return [&renderer] { renderer.SetEnabled(true); };
     }},
    {"DisabledWhileInactive",
     [](SceneObject& place) {
         SceneObject& copy = Instantiate(BlockTemplate(), place);
         copy.SetActive(false);
         // The object is inactive at this point, and a plain search would pass over it.
         const Ref<MeshRenderer> renderer = copy.GetComponentInChildren<MeshRenderer>(Include::Inactive);
         renderer->SetEnabled(false);
         // The object is active again but its renderer is still disabled, so enabling that alone
         // must bring the cube back.
         copy.SetActive(true);
         return [renderer] { renderer->SetEnabled(true); };
     }},
    {"MovedIntoViewWhileInactive",
     [](SceneObject& place) {
         SceneObject& copy = Instantiate(BlockTemplate(), {0, 0, -50}, NoRotation, place);  // Behind the camera.
         copy.SetActive(false);
         return [&copy] {
             copy.SetLocalPosition({});
             copy.SetActive(true);
         };
     }},
    {"MovedOutOfAnInactiveParent",
     [](SceneObject& place) {
         SceneObject& hidden = CreateObject("Hidden");
         hidden.SetActive(false);
         SceneObject& copy = Instantiate(BlockTemplate(), hidden);
         // Keeping the local pose puts the cube at the platform's place; keeping the world pose
         // would leave it at the hidden parent's.
         return [&copy, &place] { copy.SetParent(place, Keep::LocalPose); };
     }},
};

class RendererComesBack : public CameraTest, public testing::WithParamInterface<HiddenRenderer> {};

TEST_P(RendererComesBack, WithTheSameTriangles) {
    Camera& camera = CreateMainCamera({0, 0, -10}, {0, 0, 0});
    camera.background = Camera::Background::Color;
    SceneObject& place = CreateObject("Platform", {0, 0, 2});
    const std::function<void()> show = GetParam().hide(place);
    Step(3);
    EXPECT_EQ(Draw().triangles, 0);
    // A quarter turn shows another side of the cube straight on, so the expected count stays at
    // two triangles.
    place.SetLocalEulerAngles({0, 90, 0});  // Only the object above moves while it is hidden.
    Step();
    show();
    // Drawn with no step in between: the cube must be back in the very picture that follows, and
    // still be there after three steps.
    EXPECT_EQ(Draw().triangles, 2);
    Step(3);
    EXPECT_EQ(Draw().triangles, 2);
}

INSTANTIATE_TEST_SUITE_P(, RendererComesBack, testing::ValuesIn(kHiddenRenderers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, AnOrthographicCameraCullsToItsBox) {
    Camera& camera = CreateMainCamera({0, 0, -10}, {0, 0, 0});
    camera.orthographic = true;
    camera.orthographicSize = 2;  // Half the height: 4 units high, 2.25 wide.
    // The half extents are 2 and 1.125, and a cube reaches 0.5 from its centre. At x = 1.5 its
    // edge lies at 1.0, inside; at x = 2 it lies at 1.5, outside. Upwards, 2.4 leaves an edge at
    // 1.9, inside, and 3 one at 2.5, outside.
    const struct {
        Vec3 position;
        bool visible;
    } cases[] = {{{0, 0, 0}, true},  {{1.5f, 0, 0}, true}, {{0, 2.4f, 0}, true}, {{2, 0, 0}, false},
                 {{0, 3, 0}, false}, {{0, 0, -12}, false}, {{0, 0, 900}, true}};
    for (const auto& [position, visible] : cases) {
        EXPECT_EQ(AddCube(position).IsVisible(), visible) << position.x << " " << position.y << " " << position.z;
    }
}

TEST_F(CameraTest, ChangingACopysMaterialLeavesTheOriginal) {
    MeshRenderer& original = AddCube({0, 0, 0});
    original.OwnMaterial().color = Color::Black;
    // The copy must get a material of its own before the write, or the original would turn white
    // with it.
    Instantiate(original).OwnMaterial().color = Color::White;
    EXPECT_EQ(original.sharedMaterial->color, Color::Black);
}

TEST_F(CameraTest, ATrailCoversTheLastMomentsOfTheWay) {
    TrailRenderer& trail = CreateObject("Comet").AddComponent<TrailRenderer>();
    for (int frame = 0; frame < 120; ++frame) {
        trail.Object().Translate({1, 0, 0});
        Step();
    }
    // At one unit a frame, the trail holds about the last 30 of 120 frames. Standing still for 0.6
    // s outlasts that, so it shrinks to almost nothing.
    EXPECT_NEAR(trail.WorldBounds().Size().x, 30, 1.2f);
    StepSeconds(0.6);
    EXPECT_LT(trail.WorldBounds().Size().x, 0.2f);
}

}  // namespace
