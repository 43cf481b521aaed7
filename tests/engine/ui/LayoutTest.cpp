/*
 * Checks that UI boxes land where anchors, parents, cameras and layout groups put them. Expected
 * places on screen are in canvas units from its centre with y upwards, while members of a group
 * are measured from its top left corner, so their y is negative. Groups arrange their members
 * during a frame, so the group tests change something, take a Step and only then look.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITest.h"

namespace {

using LayoutTest = UITest;

TEST_F(LayoutTest, AnchoredAndTruePositionsStayInStep) {
    LayoutTransform& panel = Box(root, "Panel", {400, 200});
    LayoutTransform& corner = Box(panel.Object(), "Corner", {40, 40}, {-10, -10});
    corner.SetAnchors({1, 1}, {1, 1});
    // The panel's top right corner is at (200, 100), and 10 inward on both axes gives (190, 90).
    EXPECT_THAT(corner.Object().Position(), IsNear(Pixel(190, 90)));

    corner.Object().SetPosition(Vec3(Pixel(100, 100), 0));
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-100, 0)));

    corner.Object().SetActive(false);
    panel.Stretch(40);
    EXPECT_THAT(panel.Size(), IsNear(Vec2(1000, 1840)));
    // The stretched panel has its corner at (500, 920), and the offset (-100, 0) gives (400, 920),
    // even though the object is inactive.
    EXPECT_THAT(corner.Object().Position(), IsNear(Pixel(400, 920)));
}

TEST_F(LayoutTest, ANewParentKeepsEitherThePlaceOnScreenOrTheAnchoring) {
    LayoutTransform& small = Box(root, "Small", {200, 200}, {300, 0});
    SceneObject& original = CreateTemplate("Row");
    LayoutTransform::Of(original).Stretch(10);
    Box(original, "Mark").SetAnchors({0, 0}, {0, 0});

    SceneObject& row = Instantiate(original, small.Object());
    // The parent spans 200 to 400 across and -100 to 100 upwards; with a margin of 10 the row's
    // lower left corner is at (210, -90).
    EXPECT_THAT(row.Child(0).Position(), IsNear(Pixel(210, -90)));
    row.SetParent(root, Keep::WorldPose);
    EXPECT_THAT(row.Child(0).Position(), IsNear(Pixel(210, -90)));
    row.SetParent(small.Object(), Keep::WorldPose);
    row.SetParent(root, Keep::LocalPose);
    // The local pose keeps the margin of 10, now against the root of 1080 by 1920: -540 + 10 and
    // -960 + 10.
    EXPECT_THAT(row.Child(0).Position(), IsNear(Pixel(-530, -950)));
}

TEST_F(LayoutTest, ACameraCanvasFollowsItsCameraAndFillsItsView) {
    auto& camera = CreateObject("Camera").AddComponent<Camera>();
    const LayoutTransform& box = Box(root, "Box", {100, 100}, {200, -300});
    canvas.UseCamera(camera, 10);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        camera.Object().SetPosition({3, 4, 5}).Rotate({20, 30, 0});
        Step();
        EXPECT_THAT(camera.WorldToScreenPoint(box.Object().Position()), IsNear(Pixel(200, -300)));
        EXPECT_THAT(box.ScreenToLocal(Pixel(220, -290)).value(), IsNear(Vec2(20, 10)));
    }
}

TEST_F(LayoutTest, AColumnFollowsEveryChangeOfItsMembersWithinTheFrame) {
    auto& column = Add<VerticalLayoutGroup>(root, "Column", {300, 0});
    column.spacing = 10;
    column.padding = {.top = 5, .bottom = 15};
    column.Object().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    LayoutTransform& first = Box(column.Object(), "First", {100, 100});
    LayoutTransform& second = Box(column.Object(), "Second", {100, 40});
    const auto expectAfterFrame = [&](float height, float secondY) {
        Step();
        EXPECT_FLOAT_EQ(column.Layout().Height(), height);
        EXPECT_THAT(second.AnchoredPosition(), IsNear(Vec2(50, secondY)));
    };

    // Top 5, box 100, gap 10, box 40 and bottom 15 make 170. The second box has its middle 5 + 100
    // + 10 + 20 = 135 below the top.
    expectAfterFrame(170, -135);
    first.SetSizeDelta({100, 60});
    expectAfterFrame(130, -95);
    first.Object().SetActive(false);
    expectAfterFrame(60, -25);
    first.Object().SetActive(true);
    second.Object().SetAsFirstSibling();
    expectAfterFrame(130, -25);
    first.Object().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    expectAfterFrame(60, -25);

    column.SetEnabled(false);
    second.SetAnchoredPosition({50, -999});
    second.SetSizeDelta({1, 1});
    Step();
    EXPECT_EQ(second.AnchoredPosition().y, -999);
}

TEST_F(LayoutTest, ARowSharesItsRoomByMinimumPreferenceAndWeight) {
    auto& row = Add<HorizontalLayoutGroup>(root, "Row");
    row.controlChildWidth = true;
    auto& fixed = Add<LayoutElement>(row.Object(), "Fixed");
    auto& stretchy = Add<LayoutElement>(row.Object(), "Stretchy");
    fixed.SetMinSize({100, -1});
    fixed.SetPreferredWidth(200);
    stretchy.SetPreferredWidth(100);
    stretchy.SetFlexibleSize({1, -1});

    // With 500, both get their preferred width and the spare 200 goes to the flexible one. With
    // 200, the 100 above the minimum is half of the way from minimum to preference, so both go
    // half their way: 150 and 50. With 50, the minimum of 100 stands and overflows the row.
    for (const auto& [room, widths] : {std::pair(500, Vec2(200, 300)), {200, {150, 50}}, {50, {100, 0}}}) {
        row.Layout().SetSizeAlong(Horizontal, room);
        Step();
        EXPECT_THAT(Vec2(fixed.Layout().Width(), stretchy.Layout().Width()), IsNear(widths));
    }
}

TEST_F(LayoutTest, TextIsMeasuredAtTheWidthThatItsGroupGivesIt) {
    auto& column = Add<VerticalLayoutGroup>(root, "Column", {150, 1000});
    column.controlChildWidth = column.controlChildHeight = true;
    auto& text = Add<Text>(column.Object(), "Text", {1000, 1});
    Step();
    text.SetText("goose goose goose");
    Step();
    // The column's 150 units hold one word a line; measured at its first width of 1000, the text
    // would need fewer lines.
    EXPECT_FLOAT_EQ(text.Layout().Height(), 3 * TextLayout::LineHeight * text.FontSize());
}

TEST_F(LayoutTest, AGridWrapsIntoRows) {
    auto& grid = Add<GridLayoutGroup>(root, "Grid", {320, 500});
    grid.spacing = {10, 20};
    for (int i = 0; i < 4; ++i) Box(grid.Object(), "Cell");
    Step();
    // Three cells of 100 and two gaps of 10 fill 320 exactly, so the fourth starts a new row, 100
    // + 20 further down.
    EXPECT_THAT(LayoutTransform::Of(grid.Object().Child(2)).AnchoredPosition(), IsNear(Vec2(270, -50)));
    EXPECT_THAT(LayoutTransform::Of(grid.Object().Child(3)).AnchoredPosition(), IsNear(Vec2(50, -170)));
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 220);
}

}  // namespace
