/*
 * Takes snapshots of a goose on a stage and reads single pixels back to tell which camera took a
 * picture and what was painted over it. Each main camera has a plain background colour of its own,
 * so the corner pixel identifies it. The fixture builds the scene and a button; the tests then
 * drive the snapshot manager by touch or by a direct call.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/RawImage.h"
#include "scenes/art/GooseRig.h"
#include "tests/scenes/widgets/WidgetScene.h"
#include "ui/library/UISnapshotManager.h"

namespace {

using namespace kit;

class SnapshotTest : public WidgetScene {
protected:
    static constexpr Color Red = Color::Hex(0xFF0000), Green = Color::Hex(0x00FF00);

    SnapshotTest() {
        AddGoose(CreateObject("Stage")).SetLocalEulerAngles({0, 110, 0});
        manager.screenshotSize = {320, 240};
        manager.mainCameras = {AddCamera(Red), AddCamera(Green)};
        TextButton(screen, "Shoot", "Shoot", Bottom(ButtonSize::Medium, {0, 60}))
            .onClick.AddListener(manager, &UISnapshotManager::Snaphot);
        Step();
    }

    static Camera& AddCamera(Color background) {
        auto& camera = CreateObject("Camera", {0, 1.1f, -3.5f}).AddComponent<Camera>();
        camera.background = Camera::Background::Color;
        camera.backgroundColor = background;
        // The mask has one bit per layer: 1 draws layer 0 only, so what lies on layer 5 stays out
        // of a main camera's picture.
        camera.cullingMask = 1;
        camera.Object().SetActive(false);
        return camera;
    }

    static Color32 TopLeftOf(const Texture& picture) { return picture.Pixels().At(0, 0); }

    UISnapshotManager& manager = CreateObject("Snapshots").AddComponent<UISnapshotManager>();
};

TEST_F(SnapshotTest, CamerasTakeTurnsAndAnImageShowsTheOldestOfTheLastThree) {
    for (int shot = 0; shot < 3; ++shot) Tap("Shoot");
    EXPECT_TRUE(manager.GetAllTextures().empty());
    auto& image = Node(screen, "Picture", Center({960, 720})).AddComponent<RawImage>();
    image.Object().AddComponent<UILibrarySnapshotImage>();
    StepSeconds(0.6);

    std::vector<Color32> backgrounds;
    for (const auto& texture : manager.GetAllTextures()) backgrounds.push_back(TopLeftOf(*texture));
    // Red, green, red, green with only the last three kept gives green, red, green. The oldest of
    // these is at the front, and the image has to show that one.
    EXPECT_THAT(backgrounds, testing::ElementsAre(Green, Red, Green));
    EXPECT_EQ(image.texture, manager.GetAllTextures().front());
    for (const auto& camera : manager.mainCameras) EXPECT_FALSE(camera->Object().ActiveSelf() || camera->targetTexture);
}

TEST_F(SnapshotTest, TheAdditionalLayerIsPaintedOverTheSnapshot) {
    constexpr int Layer = 5;
    Camera& camera = AddCamera({});
    // Without a background this camera leaves the picture beneath it standing. Its mask, 1 << 5 =
    // 32, shares no bit with the main cameras' mask of 1.
    camera.background = Camera::Background::None;
    camera.cullingMask = 1 << Layer;
    SceneObject& frame = CreateObject("Frame").SetLayer(Layer);
    frame.AddComponent<Canvas>().UseCamera(camera);
    Label(Picture(frame, "Band", nullptr, BottomBand(200), Color::Black).Object(), "Caption", "Greetings",
          Style::Title);
    frame.SetActive(false);
    manager.additionalGuiCamera = camera;
    manager.additionalGuiRoot = frame;

    manager.InstantSnapshot();
    const std::shared_ptr<Texture> picture = manager.GetTexture(0);
    Node(screen, "Picture", Center({960, 720})).AddComponent<RawImage>().texture = picture;
    screenshots.Save("snapshot");
    EXPECT_EQ(TopLeftOf(*picture), Color32(Red));
    // Rows count from the top, so row 238 of 0 to 239 lies in the bottom band.
    EXPECT_EQ(picture->Pixels().At(1, 238), Color32(Color::Black));
    EXPECT_FALSE(frame.ActiveSelf());
}

}  // namespace
