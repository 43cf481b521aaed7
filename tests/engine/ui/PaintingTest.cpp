/*
 * Checks what the UI hands to the painter: the area, colours and order of its triangles, the solid
 * regions, the atlas pages and, in one test, captured pixels. Composing a frame brings meshes up
 * to date, so tests change components, compose, and only then read the triangle list or the
 * statistics. A canvas unit is half a pixel here, so lengths differ by a factor of two between the
 * two measures and areas by four.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Window.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIQueries.h"
#include "engine/ui/WorldText.h"
#include "tests/engine/ui/UITest.h"

namespace {

class PaintingTest : public UITest {
protected:
    // Composes a frame on each call, so changes made before it show in the result, and statistics
    // read after it belong to that frame.
    static const TriangleList& Painted() { return World::Use<Graphics>().Compose().Overlay().triangles; }

    /// In square canvas units.
    static float PaintedArea() {
        const TriangleList& list = Painted();
        float area = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            // Painted positions are in pixels, hence the factor of 2. Half the length of the cross
            // product is a triangle's area; triangles that overlap count twice.
            const auto corner = [&](int k) { return list.Vertices()[list.Indices()[i + k]].position * 2.0f; };
            area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return area;
    }

    static Rect Extent(const UIMesh& mesh) {
        Bounds bounds;
        for (const UIVertex& vertex : mesh.vertices) bounds.Include(vertex.position);
        return Rect::FromCorners(bounds.min, bounds.max);
    }
};

TEST_F(PaintingTest, PicturesLettersColoursAndMasksAreOneDrawCall) {
    // Small enough for its plain colour to stay in the batch of the pictures.
    auto& window = Add<RectMask>(root, "Window", {120, 120});
    const auto icons = SpriteAtlas::FromFolder("Icons", "ui/icons");
    for (const std::string& name : icons->SpriteNames()) {
        Add<Image>(window.Object(), name).SetSprite(icons->GetSprite(name));
        auto& label = Add<Text>(window.Object(), "Label");
        label.SetText(name);
        label.SetLook({.outlineWidth = 0.1f});
    }
    EXPECT_FALSE(Painted().IsEmpty());
    EXPECT_EQ(World::Use<Graphics>().Statistics().drawCalls, 1);
}

TEST_F(PaintingTest, LargePiecesOfPlainColourArePaintedWithoutATexture) {
    // Pictures of 96 units with borders of 40, which leave a middle of 16 between them.
    const auto sliced = [](std::string name, const std::string& extra) {
        // extra is drawn over the white ground, so it can change the middle or the pixels beside
        // it.
        return Sprite::FromSvg(name, R"(<svg width="96" height="96" data-border="40 40 40 40">)"
                                     R"(<rect width="96" height="96" fill="#FFFFFF"/>)" +
                                         extra + "</svg>");
    };
    struct Case {
        const char* what;
        std::shared_ptr<Sprite> sprite;
        Vec2 size;
        // Square pixels expected from batches without a texture. 400 units are 200 pixels a side;
        // with borders of 40 at both ends, 320 units or 160 pixels of middle are left.
        float plainPixels;
    };
    // A canvas unit is half a pixel, and the borders are drawn at their size in units.
    const std::vector<Case> cases{
        {"a small piece stays with the pictures", nullptr, {100, 100}, 0},
        {"a large piece", nullptr, {400, 400}, 200 * 200},
        {"a white middle", sliced("White", ""), {400, 400}, 160 * 160},
        {"a middle of another colour",
         sliced("Cream", R"(<rect x="30" y="30" width="36" height="36" fill="#FFF8E0"/>)"),
         {400, 400},
         0},
        {"a middle that filtering blends with a border",
         sliced("Lined", R"(<rect x="39" y="0" width="1" height="96" fill="#FF0000"/>)"),
         {400, 400},
         0},
    };
    Image& image = Add<Image>(root, "Image");
    // The cream patch from 30 to 66 covers the middle from 40 to 56, and the red line at 39
    // touches it from outside. Filtering at the seam would mix that red in, so both middles keep
    // their texture.
    for (const Case& test : cases) {
        image.SetSprite(test.sprite);
        image.Layout().SetSizeDelta(test.size);
        const TriangleList& list = Painted();
        float plain = 0;
        for (std::size_t batch = 0; batch < list.Batches().size(); ++batch) {
            if (list.Batches()[batch].style.texture) continue;
            const std::uint32_t from = list.Batches()[batch].firstIndex, end = from + list.IndexCount(batch);
            for (std::uint32_t i = from; i < end; i += 3) {
                const auto corner = [&](int k) { return list.Vertices()[list.Indices()[i + k]].position; };
                plain += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            }
        }
        EXPECT_NEAR(plain, test.plainPixels, 1) << test.what;
    }
}

TEST_F(PaintingTest, FillsUncoverTheirShareFromTheRightSide) {
    auto& image = Add<Image>(root, "Image");
    // The middle of what is left tells which side the fill starts from. A fifth from the left of a
    // 100 unit square spans -50 to -30, so its middle is -40. A clockwise quarter starts at the
    // top and covers the upper right; at 0.875 the extent is the full square again.
    const std::vector<std::tuple<Image::Fill, float, Vec2>> cases{
        {Image::Fill::LeftToRight, 0.2f, {-40, 0}},   {Image::Fill::RightToLeft, 0.2f, {40, 0}},
        {Image::Fill::BottomToTop, 0.2f, {0, -40}},   {Image::Fill::TopToBottom, 0.2f, {0, 40}},
        {Image::Fill::Clockwise, 0.25f, {25, 25}},    {Image::Fill::Clockwise, 0.875f, {0, 0}},
        {Image::Fill::Anticlockwise, 0.5f, {-25, 0}},
    };
    for (const auto& [fill, amount, middle] : cases) {
        image.SetFillMethod(fill);
        image.SetFillAmount(amount);
        EXPECT_NEAR(PaintedArea(), 100 * 100 * amount, 1);
        EXPECT_THAT(Extent(image.GetMesh()).Center(), IsNear(middle));
    }
}

TEST_F(PaintingTest, SlicedCornersKeepTheirSizeUntilThereIsNoRoom) {
    auto& image = Add<Image>(root, "Image", {400, 200});
    image.SetSprite(Sprite::Load("ui/rounded"));
    // The piece in the bottom left corner, from its bottom left to its top right.
    const auto corner = [&] {
        const std::vector<UIVertex>& vertices = image.GetMesh().vertices;
        const Vec2 min = Extent(image.GetMesh()).Min();
        // Pieces come as four vertices, with the top right two after the bottom left. The
        // comparison can be exact, since min is taken from these same vertices.
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            if (Vec2(vertices[i].position) == min) return vertices[i + 2].position - vertices[i].position;
        }
        return Vec3(0);
    };
    EXPECT_THAT(corner(), IsNear(Vec2(40, 40)));
    image.Layout().SetSizeDelta({400, 20});
    // Two borders of 40 need 80 units but the height is 20, so they shrink to a quarter, in width
    // as well.
    EXPECT_THAT(corner(), IsNear(Vec2(10, 10)));
}

TEST_F(PaintingTest, MasksCutToTheirShapeAndNest) {
    auto& round = Add<Mask>(root, "Round", {200, 200});
    // The mask's own picture would otherwise add to the painted area.
    round.showMaskGraphic = false;
    round.GetComponent<Image>()->SetSprite(Sprite::Load("ui/pill"));
    SceneObject& half = Box(round.Object(), "Half", {400, 400}, {200, 0}).Object();
    Add<Image>(half, "Picture", {1000, 1000});
    // The mask leaves a circle of radius 100 units; the picture is far larger, and half, still a
    // plain box, cuts nothing.
    EXPECT_NEAR(PaintedArea(), Pi * 100 * 100, 400);
    half.AddComponent<RectMask>();
    // The left edge of half runs through the circle's centre, so half the area remains however the
    // whole is turned or mirrored, though the cut no longer follows the screen's axes.
    round.Object().SetLocalEulerAngles({0, 0, 30}).SetLocalScale({-1, 1, 1});
    EXPECT_NEAR(PaintedArea(), Pi * 100 * 100 / 2, 200);
}

TEST_F(PaintingTest, GroupAlphaReachesACanvasThatSortsItself) {
    root.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& object = Add<Image>(root, "Image").Object();
    object.AddComponent<CanvasGroup>().alpha = 0.5f;
    object.AddComponent<Canvas>().overrideSorting = true;
    ASSERT_EQ(Painted().Vertices().size(), 4u);
    // Both groups count: 0.5 * 0.5 * 255 is 63.75, rounded to 64.
    EXPECT_EQ(Painted().Vertices()[0].color.a, 64);
}

TEST_F(PaintingTest, ParticlesUnderACanvasArePaintedInTheirPlaceAmongTheCanvases) {
    Add<Image>(root, "Back").SetColor({1, 0, 0});
    SceneObject& front = Add<Image>(root, "Front").Object();
    front.GetComponent<Image>()->SetColor({0, 0, 1});
    Canvas& frontCanvas = front.AddComponent<Canvas>();
    frontCanvas.overrideSorting = true;
    frontCanvas.sortingOrder = 4;
    // One particle that stands still and outlives the test, so only the sorting order changes what
    // is painted.
    ParticleSystem& sparks =
        AddParticles(root, "Sparks", {.burst = 1, .lifetime = 100, .speed = 0, .size = 50, .colors = {Color(0, 1, 0)}});
    Step();
    ASSERT_EQ(sparks.ParticleCount(), 1);

    // The particle goes below the root canvas, then between it and the front canvas at 4, then
    // above both. Runs of one colour collapse to a letter, so "GRB" means particle, back, front.
    for (const auto& [order, expected] : {std::pair(-1, "GRB"), std::pair(2, "RGB"), std::pair(9, "RBG")}) {
        sparks.sortingOrder = order;
        std::string seen;
        for (const Vertex& vertex : Painted().Vertices()) {
            const char colour = vertex.color.g > 128 ? 'G' : vertex.color.b > 128 ? 'B' : 'R';
            if (seen.empty() || seen.back() != colour) seen += colour;
        }
        EXPECT_EQ(seen, expected) << "at sorting order " << order;
    }
}

TEST_F(PaintingTest, AnOpaquePanelOverTheWorldKeepsTheCamerasBelowFromPaintingBehindIt) {
    CreateObject("Eye", {0, 0, -10}).AddComponent<Camera>();
    Camera& above = CreateObject("Above", {0, 0, -10}).AddComponent<Camera>();
    above.depth = 10;
    above.background = Camera::Background::None;
    canvas.UseCamera(above);
    Image& panel = Add<Image>(root, "Panel", {200, 100});
    const auto hidden = [] {
        const Frame& frame = World::Use<Graphics>().Compose();
        std::vector<std::vector<ScreenQuad>> passes;
        for (std::size_t i = 0; i < frame.PassCount(); ++i) passes.push_back(frame.Pass(i).hidden);
        return passes;
    };
    const std::size_t passes = hidden().size();
    const auto none = std::vector<std::vector<ScreenQuad>>(passes);
    EXPECT_EQ(hidden(), none);  // Only a graphic that says where it is solid hides anything.

    // Of the 200 by 100 panel, 10 off the sides and 30 off top and bottom leave a band of 180 by
    // 40; the other way round it is 140 by 80.
    panel.solidInside = {{.edge = 10, .corner = 30}};
    std::vector<std::vector<ScreenQuad>> found = hidden();
    ASSERT_EQ(found.size(), passes);
    // The eye's opaque pass, its first, closes the panel's inside, a cross of two bands in canvas units, a canvas
    // unit being half a pixel; the camera that shows the panel paints all it has.
    ASSERT_EQ(found[0].size(), 2u);
    // Corners 0 and 2 lie diagonally across. Coordinates run from -1 to 1, so half the screen size
    // turns them into pixels, and dividing by 0.5 into units.
    const auto size = [](const ScreenQuad& quad) { return (quad[2] - quad[0]) * Screen::Size() / 2.0f / 0.5f; };
    EXPECT_THAT(size(found[0][0]), IsNear(Vec2(180, 40)));
    EXPECT_THAT(size(found[0][1]), IsNear(Vec2(140, 80)));
    found[0].clear();
    EXPECT_EQ(found, none);

    panel.SetColor(Color::White.WithAlpha(0.9f));  // See-through, it hides nothing; nor fading.
    EXPECT_EQ(hidden(), none);
    panel.SetColor(Color::White);
    EXPECT_NE(hidden(), none);
    root.AddComponent<CanvasGroup>().alpha = 0.9f;
    EXPECT_EQ(hidden(), none);
}

TEST_F(PaintingTest, TrianglesAreBuiltOnlyWhenDrawnAfterAChange) {
    struct Counting : MeshEffect {
        int builds = 0;
        void ModifyMesh(UIMesh&) override { ++builds; }
    };
    auto& effect = Add<Counting>(root, "Image");
    Step(3);
    EXPECT_EQ(effect.builds, 0);
    Painted();
    effect.Layout().SetAnchoredPosition({30, 30});
    Painted();
    // One build for the first painting; the move alone needs no second, unlike the new size below.
    EXPECT_EQ(effect.builds, 1);
    effect.Layout().SetSizeDelta({30, 30});
    Painted();
    EXPECT_EQ(effect.builds, 2);
}

TEST_F(PaintingTest, AMovedLetterTakesItsOutlineAlong) {
    auto& text = Add<Text>(root, "Text");
    text.SetText("a b");
    text.SetLook({.outlineWidth = 0.1f});
    // The b is the taller letter, so the top of the whole mesh, outline included, follows it.
    const float top = Extent(text.DrawnMesh()).Max().y;
    // The blank counts as a character, so index 2 is the b. Its vertexIndex is the first of its
    // four vertices.
    const int quad = text.TextInfo().characters[2].vertexIndex;
    for (UIVertex& vertex : text.Vertices().subspan(quad, 4)) vertex.position.y += 100;
    EXPECT_EQ(text.DrawnMesh().vertices[quad + 1].position, text.GetMesh().vertices[quad + 1].position);
    EXPECT_FLOAT_EQ(Extent(text.DrawnMesh()).Max().y, top + 100);
    // Builds the mesh from the text again, which drops the edits made to the vertices.
    text.ForceMeshUpdate();
    EXPECT_FLOAT_EQ(Extent(text.DrawnMesh()).Max().y, top);
}

TEST_F(PaintingTest, WorldTextStaysWhereItIsPutAndIsSeenByTheCamera) {
    SceneObject& eye = CreateObject("Camera", {0, 0, -10});
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    SceneObject& original = CreateTemplate("Sign");
    original.AddComponent<WorldText>().SetText("Take 1");
    const SceneObject& sign = Instantiate(original, {1, 2, 3}, NoRotation);
    // This copy stands behind the camera at -10 and so is not listed among the visible texts.
    Instantiate(sign, {0, 0, -20}, NoRotation);
    Step();
    EXPECT_EQ(sign.Position(), Vec3(1, 2, 3));
    EXPECT_THAT(UIQueries::VisibleTexts(), testing::ElementsAre("Take 1"));
    // World text is not part of the overlay, so its triangles show up only in the statistics.
    EXPECT_TRUE(Painted().IsEmpty());
    EXPECT_GE(World::Use<Graphics>().Statistics().triangles, 10);
}

TEST_F(PaintingTest, TheAtlasNeverLetsPicturesOverlap) {
    PictureAtlas& atlas = PictureAtlas::Current();
    std::vector<AtlasRegion> regions;
    // Shapes run from 1 by 700 to 990 by 33, and the red channel carries the picture's number, by
    // which its pixels are recognised below.
    for (std::uint8_t i = 0; i < 24; ++i)
        regions.push_back(atlas.Add(Bitmap(1 + i * 43, 700 - i * 29, {i, 0, 0, 255})));
    ASSERT_GT(regions.back().page, 0);

    // The pages keep no pixels, so put together what they hand to the device, and count any pixel pasted twice.
    ASSERT_EQ(atlas.Pages()->Layers(), regions.back().page + 1);
    std::vector<Bitmap> pages(atlas.Pages()->Layers(),
                              Bitmap(PictureAtlas::PageSize, PictureAtlas::PageSize, Color32(0, 0, 0, 0)));
    std::vector<std::vector<bool>> pasted(pages.size(), std::vector<bool>(pages[0].pixels.size()));
    int overlaps = 0;
    // Taking the patches also empties the queue, so they can be gone through only once.
    for (const Texture::Patch& patch : atlas.Pages()->TakePatches()) {
        Bitmap& page = pages.at(patch.layer);
        for (int y = 0; y < patch.pixels.height; ++y) {
            for (int x = 0; x < patch.pixels.width; ++x) {
                // auto is a proxy for one bit of the vector, not a copy, so setting it marks the
                // pixel. The old value has to be added first.
                auto once = pasted[patch.layer][(patch.top + y) * page.width + patch.left + x];
                overlaps += once;
                once = true;
                page.At(patch.left + x, patch.top + y) = patch.pixels.At(x, y);
            }
        }
    }
    EXPECT_TRUE(atlas.Pages()->TakePatches().empty());
    EXPECT_EQ(overlaps, 0);
    for (std::uint8_t i = 0; i < regions.size(); ++i) {
        for (const Vec2& uv : {regions[i].uvMin, regions[i].uvMax}) {
            // uv counts up from the bottom of the page, bitmap rows down from the top.
            const glm::ivec2 pixel = Vec2(uv.x, 1 - uv.y) * float{PictureAtlas::PageSize};
            EXPECT_EQ(pages[regions[i].page].At(pixel.x, pixel.y), Color32(i, 0, 0, 255));
        }
    }
}

TEST_F(PaintingTest, TheAtlasFillsTheRoomBesideAndBelowALargePictureBeforeItStartsAPage) {
    PictureAtlas& atlas = PictureAtlas::Current();
    const auto pageOf = [&](int width, int height) { return atlas.Add(Bitmap(width, height)).page; };
    EXPECT_EQ(pageOf(800, 800), 0);
    // A page has no room for two pictures of this size, so the second opens page 1; smaller ones
    // still go back to page 0 while they fit.
    EXPECT_EQ(pageOf(800, 800), 1);
    EXPECT_EQ(pageOf(200, 800), 0);  // Beside the first.
    EXPECT_EQ(pageOf(800, 200), 0);  // Below it.
    EXPECT_EQ(pageOf(40, 200), 0);   // In the gap that is left.
    EXPECT_EQ(pageOf(800, 200), 1);
    // Neither open page has 500 rows left beside or below its large picture.
    EXPECT_EQ(pageOf(800, 500), 2);
    // The largest picture fits a page of its own.
    EXPECT_EQ(pageOf(PictureAtlas::LargestPicture, PictureAtlas::LargestPicture), 3);
}

TEST_F(PaintingTest, APictureIsPaintedNoLargerThanAFifthAboveTheSizeShown) {
    const auto sprite =
        Sprite::FromSvg("Dot", R"(<svg width="128" height="100"><circle cx="64" cy="50" r="40"/></svg>)");
    // The sizes have to ascend: a larger copy serves down to half its size, so after 1.9 the size
    // 1.0 would get that copy and break the upper bound.
    for (const float shown : {0.3f, 0.49f, 1.0f, 1.9f, 4.6f}) {
        const AtlasRegion region = sprite->Region(shown);
        const float painted = (region.uvMax.x - region.uvMin.x) * PictureAtlas::PageSize / 128;
        EXPECT_GE(painted, shown / 1.02f) << shown;
        EXPECT_LE(painted, shown * 1.2f) << shown;
    }
    EXPECT_EQ(sprite->Region(3).uvMin, sprite->Region(4.6f).uvMin);  // A larger copy serves while it shrinks by half.
    // 2.2 is less than half of 4.6, so it gets a copy of its own, whereas 3 is still above 2.3.
    EXPECT_NE(sprite->Region(2.2f).uvMin, sprite->Region(4.6f).uvMin);
    // A scale of 20 would need 2560 pixels for the width of 128, so the width stops at the largest
    // picture.
    const AtlasRegion largest = sprite->Region(20);
    EXPECT_NEAR((largest.uvMax.x - largest.uvMin.x) * PictureAtlas::PageSize, PictureAtlas::LargestPicture, 0.01f);
}

TEST_F(PaintingTest, AMirroredPictureIsShownWholeFromThePartThatTheAtlasHolds) {
    Window window{Window::Kind::Offscreen, "", Screen::Size()};
    // Only the address is handed over, so window has to outlive the captures below.
    World::Use<Graphics>().SetDevice(&window);
    // Mirrored across both axes: a soft disc in the middle and a square in each corner, on a faint ground.
    const auto drawing = [](std::string mirror) {
        return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" {}>
            <radialGradient id="soft" gradientUnits="userSpaceOnUse" cx="60" cy="40" r="30">
              <stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#0000FF" stop-opacity="0"/>
            </radialGradient>
            <rect width="120" height="80" fill="#00FF00" fill-opacity="0.2"/>
            <rect width="20" height="20" fill="#FFFF00"/><rect x="100" width="20" height="20" fill="#FFFF00"/>
            <rect y="60" width="20" height="20" fill="#FFFF00"/><rect x="100" y="60" width="20" height="20" fill="#FFFF00"/>
            <circle cx="60" cy="40" r="30" fill="url(#soft)"/></svg>)svg",
                           mirror.empty() ? "" : fmt::format(R"(data-mirror="{}")", mirror));
    };
    auto& image = Add<Image>(root, "Image", {240, 160});  // A pixel to each of its units, so painted as it stands.
    const auto plainSprite = Sprite::FromSvg("Plain", drawing(""));
    image.SetSprite(plainSprite);
    const Bitmap plain = World::Use<Graphics>().Capture();
    const Vec2 plainSize = plainSprite->Region(1).uvMax - plainSprite->Region(1).uvMin;

    for (const std::string mirror : {"x", "y", "xy"}) {
        const auto sprite = Sprite::FromSvg(mirror, drawing(mirror));
        image.SetSprite(sprite);
        const Bitmap shown = World::Use<Graphics>().Capture();
        // The painter's gradients lean by half a pixel, so the mirrored halves differ from the drawn ones by a shade.
        int worst = 0;
        double total = 0;
        for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
            const Color32 a = plain.pixels[i], b = shown.pixels[i];
            const int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, off);
            total += off;
        }
        EXPECT_LE(worst, 32) << mirror;
        // The sum runs over the whole capture, but only the picture changes between captures, so
        // its own 120 by 80 pixels are the measure.
        EXPECT_LT(total / (120 * 80), 2) << mirror;  // Over the picture's pixels.
        const Vec2 held = sprite->Region(1).uvMax - sprite->Region(1).uvMin;
        // Mirroring along an axis halves what the atlas holds in it, so "xy" keeps a quarter of
        // the area.
        const Vec2 share(mirror.find('x') != std::string::npos ? 0.5f : 1,
                         mirror.find('y') != std::string::npos ? 0.5f : 1);
        EXPECT_THAT(held / plainSize, IsNear(share)) << mirror;
    }

    // A drawing that names no axis that it can mirror along is left out, blank and with a warning.
    EXPECT_EQ(Sprite::FromSvg("Bad", drawing("z"))->Size(), Vec2(1, 1));
    EXPECT_EQ(
        std::ranges::count_if(LogLines(), [](const std::string& line) { return line.find("left out") != line.npos; }),
        1);
}

}  // namespace
