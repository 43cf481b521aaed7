/*
 * Builds single widgets of a known size and compares the meshes, layout sizes, texts and colours
 * they produce with numbers worked out from that size. Most mesh checks call GetMesh directly and
 * need no frame, whereas the canvas tests step frames because changes are picked up there. The
 * polygon and outline tests at the end are plain calculations and use no scene.
 */
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "ui/text/TextFitting.h"
#include "ui/widgets/CanvasExtension.h"
#include "ui/widgets/CanvasMeshRenderer.h"
#include "ui/widgets/CanvasRoot.h"
#include "ui/widgets/MeshUI.h"
#include "ui/widgets/MeshUiImage.h"
#include "ui/widgets/Outliner.h"
#include "ui/widgets/Polygon.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIGradient.h"

using testing::ElementsAre;

namespace {

using WidgetsTest = EngineTest;

// The size is set before the widget is added, so the widget finds its final rectangle from the
// start.
template <class Widget>
Widget& AddWidget(Vec2 size) {
    SceneObject& object = CreateObject("Widget");
    LayoutTransform::Of(object).SetSizeDelta(size);
    return object.AddComponent<Widget>();
}

/// Two units wide, around its origin, with a stray seventh index.
std::shared_ptr<Mesh> Square() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3, 1};
    mesh->RecalculateBounds();
    return mesh;
}

// The size of the box around the generated vertices, which can differ from the widget's rectangle.
Vec2 DrawnSize(Graphic& graphic) {
    Bounds bounds;
    for (const UIVertex& vertex : graphic.GetMesh().vertices) bounds.Include(vertex.position);
    return bounds.Size();
}

TEST_F(WidgetsTest, TheCanvasRootFollowsTheSafeAreaAndPlacesWorldPoints) {
    SceneObject& canvas = CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto& root = canvas.AddComponent<CanvasRoot>();
    root._safeAreaTransform = LayoutTransform::Of(canvas.AddChild("Safe"));
    Step();
    // The screen is 960 high, so the area from 96 to 720 gives anchors at 0.1 and 0.75. The root
    // takes it over in the next frame.
    Screen::SetSafeArea({0, 96, 540, 624});
    Step();
    EXPECT_EQ(root._safeAreaTransform->AnchorMin(), Vec2(0, 0.1f));
    EXPECT_EQ(root._safeAreaTransform->AnchorMax(), Vec2(1, 0.75f));

    auto& camera = CreateObject("Camera").AddComponent<Camera>();
    // Positions are measured from the centre of the canvas: the top right corner of the view is
    // (540, 960). Without a camera the result is the opposite corner.
    const Vec2 topRight = root.WorldToScreenPosition(camera.ViewportToWorldPoint({1, 1, 10}), camera);
    EXPECT_NEAR(glm::distance(topRight, Vec2(540, 960)), 0, 0.1);
    EXPECT_EQ(root.WorldToScreenPosition({}, nullptr), Vec2(-540, -960));
}

TEST_F(WidgetsTest, RaisingAnObjectAgainInTheFrameOfItsLoweringLeavesItsParticlesRight) {
    SceneObject& object = CreateObject("Counter");
    ParticleSystem& sparks = AddParticles(object, "Sparks", {});
    sparks.sortingOrder = 2;
    // No frame passes between the two rounds. Particles are lifted from 2 by 5 to 7; lifting them
    // again before the first lift was undone would give 12.
    for (int i = 0; i < 2; ++i) {
        CanvasExtension::AddCanvas(object, 5, true);
        EXPECT_EQ(sparks.sortingOrder, 7);
        CanvasExtension::RemoveCanvas(object);
    }
    Step();
    EXPECT_EQ(sparks.sortingOrder, 2);
    EXPECT_FALSE(object.GetComponent<Canvas>());
}

TEST_F(WidgetsTest, ALayoutBarClampsStretchesAndHidesAtZero) {
    auto& bar = AddWidget<ProgressBarLayout>({200, 30});
    bar.parent = bar.GetComponent<LayoutTransform>();
    bar.value = AddWidget<Image>({0, 30}).Layout();
    bar.percentLabel = AddWidget<Text>({});
    bar.padding = 20;
    bar.needHideWhenNoValue = true;
    // Padding leaves 180 of the 200 units, so 1.5 is clamped to 180 and 0.5 gives 90. Zero comes
    // in the middle to show that a hidden bar is switched on again.
    for (const auto& [value, width, label] : {std::tuple{1.5f, 180, "100%"}, {0, 0, "0%"}, {0.5f, 90, "50%"}}) {
        bar.SetValue(value);
        EXPECT_EQ(bar.value->Width(), width);
        EXPECT_EQ(bar.value->Object().ActiveSelf(), width > 0);
        EXPECT_EQ(bar.percentLabel->GetText(), label);
    }
}

TEST_F(WidgetsTest, ALayoutBarOfASlicedSpriteShrinksToItsDrawnCornersAndNoFurther) {
    auto& bar = AddWidget<ProgressBarLayout>({200, 30});
    bar.parent = bar.GetComponent<LayoutTransform>();
    Image& look = AddWidget<Image>({0, 30});
    // A pill drawn far larger than it is shown: its round ends are 15 wide here, not 128.
    look.SetSprite(Sprite::FromSvg("Pill", R"(<svg width="256" height="256" data-border="128 128 128 128">
        <circle cx="128" cy="128" r="128"/></svg>)"));
    bar.value = look.Layout();
    // At a height of 30 the two round ends need 15 each, so 30 is the least width: a value of 0.1
    // would give 20 and is raised to 30, and so is 0.
    for (const auto& [value, width] : {std::pair{0.f, 30}, {0.5f, 100}, {1, 200}, {0.1f, 30}}) {
        bar.SetValue(value);
        EXPECT_EQ(look.Layout().Width(), width) << value;
    }
}

TEST_F(WidgetsTest, ASlantedBandIsTouchedOnlyWhereItIsDrawn) {
    auto& band = AddWidget<MeshUI>({300, 100});
    band._leftAngle = 135;
    band._rightAngle = 45;
    band.ChangeMesh(Square());
    // Sides at 45 degrees take 100 off each side over the height of 100, so the band is 300 wide
    // at the top and 100 at the bottom. At y = -20 it reaches only 80 from the centre and at y =
    // 20 it reaches 120, so x = 100 is outside below and inside above.
    EXPECT_FALSE(band.IsRaycastLocationValid({100, -20}, nullptr));
    EXPECT_FALSE(band.IsRaycastLocationValid({-100, -20}, nullptr));
    EXPECT_TRUE(band.IsRaycastLocationValid({100, 20}, nullptr));
    const Vec3 corners[] = {{-50, -50, 0}, {-150, 50, 0}, {150, 50, 0}, {50, -50, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::distance(band.GetMesh().vertices[i].position, corners[i]), 0, 0.01);
}

TEST_F(WidgetsTest, MeshesFitTheirRectangles) {
    auto& image = AddWidget<UI::UILibrary::MeshUiImage>({200, 100});
    image._mesh = Square();
    EXPECT_EQ(DrawnSize(image), Vec2(200, 100));
    // The seventh index does not complete a triangle and is dropped.
    EXPECT_EQ(image.GetMesh().indices.size(), 6u);
    image._preserveAspectRation = true;
    // The field was written directly, so the mesh has to be marked for rebuilding or the stretched
    // one would be returned.
    image.SetMeshDirty();
    EXPECT_EQ(DrawnSize(image), Vec2(100, 100));

    // The scale is the same in both directions, but it is not a plain fit: in the wide rectangle
    // the square is drawn 3 high and goes beyond the height of 2.
    for (const auto& [rectangle, drawn] : {std::pair{Vec2(4, 2), Vec2(3, 3)}, {Vec2(2, 4), Vec2(2, 2)}}) {
        auto& renderer = AddWidget<CanvasMeshRenderer>(rectangle);
        renderer.mesh = Square();
        EXPECT_EQ(DrawnSize(renderer), drawn);
    }
}

TEST_F(WidgetsTest, AGradientReplacesTheColoursUnlessItIsLocked) {
    auto& image = AddWidget<Image>({10, 10});
    image.SetColor({0, 1, 0, 1});
    auto& gradient = image.Object().AddComponent<UIGradient>();
    // Builds the mesh once beforehand, so the check at the end also needs the colour change to
    // cause a rebuild.
    image.GetMesh();
    gradient.SetTopColor({255, 0, 0, 255});
    // From here on new colours are refused: the bottom stays black although white is set next. The
    // image's green is gone entirely, since the gradient replaces colours and does not tint them.
    gradient.DoNotResetColors = true;
    gradient.SetBottomColor(Color::White);
    for (const UIVertex& vertex : image.GetMesh().vertices) {
        EXPECT_EQ(vertex.color, Color32(vertex.position.y > 0 ? 255 : 0, 0, 0, 255));
    }
}

TEST_F(WidgetsTest, CuttingDropsWholeCharactersAndStopsAtTheEllipsis) {
    // Measured in bytes, so that half a character would fit where a whole one does not.
    const struct {
        const char* text;
        size_t bytes;
        const char* cut;
    } cases[] = {
        {"\u00e4\u00e4\u00e4\u00e4", 6, "\u00e4..."},
        {"Goose", 5, "Goose"},
        {"Goose", 2, "..."},
        {"\u00e4", 0, "..."},
    };
    Text& label = AddWidget<Text>({100, 100});
    for (const auto& expected : cases) {
        label.SetText(expected.text);
        // The predicate reads the label, so Cut has to try each candidate in the label itself.
        // With six bytes, one two-byte letter and the dots take 5, and two letters would take 7.
        // Below three bytes the dots do not fit either, yet they are what remains.
        TextFitting::Cut(label, [&] { return label.GetText().size() <= expected.bytes; });
        EXPECT_EQ(label.GetText(), expected.cut) << expected.text;
    }
}

TEST(PolygonTest, TouchingCountsAndEitherPolygonCanSeparate) {
    const auto squareAt = [](float x) { return Polygon{{{x, 0}, {x, 1}, {x + 1, 1}, {x + 1, 0}}}; };
    // Its box overlaps the square's on both axes; only its slanted edge, x + y = 2.5, separates it
    // from the square's corner at (1, 1).
    const Polygon beyondTheCorner{{{0.5f, 2}, {2, 2}, {2, 0.5f}}};
    EXPECT_TRUE(Polygon::IsPolygonsIntersecting(squareAt(0), squareAt(1)));
    EXPECT_FALSE(Polygon::IsPolygonsIntersecting(squareAt(0), squareAt(2)));
    EXPECT_FALSE(Polygon::IsPolygonsIntersecting(squareAt(0), beyondTheCorner));
    // With no points there is nothing to separate, so an empty polygon counts as intersecting.
    EXPECT_TRUE(Polygon::IsPolygonsIntersecting(squareAt(0), {}));
}

TEST(OutlinerTest, CoincidentVerticesShareANormalAndOneWithoutATangentStaysZero) {
    // Vertices 0 and 2 are 0.0005 apart and count as one point, so their normals average to (0,
    // 0.5, 0.5), which is not scaled back to length 1. The third vertex has no tangent.
    Mesh mesh{.vertices = {{0, 0, 0}, {5, 0, 0}, {0, 0.0005f, 0}},
              .normals = {{0, 0, 1}, {0, 0, 1}, {0, 1, 0}},
              .tangents = {{1, 0, 0, -1}, {1, 0, 0, 1}}};
    Outliner::ProcessMesh(mesh);
    // The averaged normal is stored relative to the vertex's tangent frame, x and y in uv2 and z
    // in uv3. The tangent's w of -1 flips the second axis, which turns 0.5 into -0.5.
    EXPECT_THAT(mesh.uv2, ElementsAre(Vec2(0, -0.5f), Vec2(0), Vec2(0)));
    EXPECT_THAT(mesh.uv3, ElementsAre(Vec2(0.5f, 0), Vec2(1, 0), Vec2(0)));
}

}  // namespace
