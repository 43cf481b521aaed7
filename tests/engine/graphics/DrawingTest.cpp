// Draws with the real device, off screen, and looks at the pixels.

#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Window.h"
#include "engine/input/Screen.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// Compares red, green and blue only, each to within 0.04, about 10 steps of 255. That absorbs
// rounding in blends and gradients; alpha is not looked at.
MATCHER_P(IsAbout, color, "") {
    const Color off = arg.ToColor() - color;
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.04f;
}

/// Covers the screen with one style.
struct Curtain : Drawable {
    // Tests set these fields between captures, since Submit reads them anew whenever the overlay
    // is drawn.
    DrawStyle style;
    Color color = Green;
    std::uint8_t layer = 0;

    bool IsOverlay() const override { return true; }
    void Submit(DrawQueue& queue) override {
        const auto corner = [&](Vec2 uv) {
            // Positions are in screen units, so the corners span the whole screen whatever its
            // size. The edge of 128 lies between the alphas 153 and 100 of the distance field in
            // the last test, where the first shows and the second does not.
            return Vertex{
                .position = Vec3(uv * Screen::Size(), 0), .uv = uv, .color = color, .edge = 128, .layer = layer};
        };
        TriangleList& list = queue.Add({});
        list.SetStyle(style);
        list.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }
};

/// A triangle in the world whose long side runs across the screen's middle row.
struct Wedge : Drawable {
    bool crisp = false;

    void Submit(DrawQueue& queue) override {
        TriangleList& list = queue.Add({});
        list.SetStyle({.blend = Blend::Opaque, .crisp = crisp});
        // C++ may evaluate the three calls below in any order, so the vertices may be stored in
        // any order. Each index still reaches its own place in the triangle, which keeps the
        // winding.
        const auto corner = [&](Vec2 at) { return list.AddVertex({.position = Vec3(at, 0), .color = Red}); };
        list.AddTriangle(corner({-3, -3}), corner({3, -2}), corner({-3, 3}));
    }
};

/// Opaque triangles in the world, each in its colour, that test depth.
struct Triangles : Drawable {
    std::vector<std::pair<std::array<Vec3, 3>, Color>> shapes;

    void Submit(DrawQueue& queue) override {
        // Depth is tested here, unlike in Wedge, whose style leaves that setting at its default.
        TriangleList& list = queue.AddOpaque({.blend = Blend::Opaque, .depthTest = true});
        for (const auto& [corners, color] : shapes) {
            const auto corner = [&](int k) { return list.AddVertex({.position = corners[k], .color = color}); };
            list.AddTriangle(corner(0), corner(1), corner(2));
        }
    }
};

/// Opaque interface that a camera above shows over the left half of the screen, and hides from the cameras below.
struct LeftCover : Drawable {
    const Camera* above = nullptr;

    void Submit(DrawQueue& queue) override {
        // The queue tells which camera it is being filled for, and for any other than the one
        // above nothing is hidden. The corners are in coordinates that run from -1 to 1 across the
        // screen, so x from -1 to 0 at full height is the left half.
        if (queue.GetCamera() == above) queue.Hide({Vec2(-1, -1), Vec2(-1, 1), Vec2(0, 1), Vec2(0, -1)});
    }
};

class DrawingTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so the window and the camera exist by now. A
    // plain background replaces the sky; tests that set no colour count on black wherever nothing
    // is painted.
    DrawingTest() {
        World::Use<Graphics>().SetDevice(&window);
        camera.background = Camera::Background::Color;
    }

    // The sprite spans one unit to each side of its position, so probes at 0.8 fall near its
    // corners and those at 0.97 just inside its border.
    static SpriteRenderer& AddSprite(Vec3 position, Color color) {
        SpriteRenderer& sprite = CreateObject("Sprite", position).AddComponent<SpriteRenderer>();
        sprite.color = color;
        sprite.size = {2, 2};
        return sprite;
    }

    // The cube reaches one unit to each side of its position, so its near face lies at z - 1. Glow
    // gives it zero normals, which keeps light from shading the colour that a test compares.
    static MeshRenderer& AddCube(Vec3 position, Color color) {
        Model cube;
        cube.Box(Vec3(2), color).Glow();
        return ShowMesh(CreateObject("Cube", position), cube.Build());
    }

    // Takes a point whose y counts upwards from the bottom, while rows of a picture count down
    // from the top, hence the subtraction. A y of 0 would name the row after the last one, so y
    // must be above 0. Each call captures a new picture, so changes made since the last call show.
    static Color32 Pixel(Vec2 screen) {
        return World::Use<Graphics>().Capture().At(static_cast<int>(screen.x),
                                                   static_cast<int>(Screen::Height - screen.y));
    }
    Color32 Seen(Vec3 world = {}) const { return Pixel(camera.WorldToScreenPoint(world)); }

    // Must stay declared before the camera: members are initialised in this order.
    Window window{Window::Kind::Offscreen, "", Screen::Size()};
    Camera& camera = CreateMainCamera({0, 0, -10}, {0, 0, 0});
};

TEST_F(DrawingTest, DepthThenSortingOrderThenCameraDepthDecideWhatIsOnTop) {
    // The scale of -1 mirrors the cube, which reverses the winding of its triangles, and its near
    // face must still be seen. That face lies at z = 4, in front of the green cube's at 8 and of
    // the green sprite at 5, so depth alone settles this part.
    AddCube({0, 0, 5}, Red).Object().SetLocalScale({-1, 1, 1});
    AddCube({0, 0, 9}, Green);
    AddSprite({0, 0, 5}, Green);
    EXPECT_THAT(Seen(), IsAbout(Red));

    // The farther green sprite is painted first although it was added later, and half of the blue
    // goes over it: 0.5 blue + 0.5 green. With sorting order 1 the green is painted last and
    // covers the blue, so the nearer sprite must not hold it back by depth.
    AddSprite({0, 0, 0}, Blue.WithAlpha(0.5f));
    SpriteRenderer& farther = AddSprite({0, 0, 1}, Green);
    EXPECT_THAT(Seen(), IsAbout(Color{0, 0.5f, 0.5f}));
    farther.sortingOrder = 1;
    EXPECT_THAT(Seen(), IsAbout(Green));

    // The copy starts with the same place and depth as the first camera. Without a background it
    // keeps the picture below it, and the masks split the layers: it sees only layer 4, the first
    // camera only layer 0. The blue cube is seen although it stands far behind the red one, so
    // depth from the first camera does not count for the second.
    Camera& second = Instantiate(camera);
    second.background = Camera::Background::None;
    second.cullingMask = 1 << 4;
    camera.cullingMask = 1;
    AddCube({0, 0, 50}, Blue).Object().SetLayer(4);
    EXPECT_THAT(Seen(), IsAbout(Blue));
    // Now the second camera paints first, and the background of the other one covers its cube.
    second.depth = -1;
    EXPECT_THAT(Seen(), IsAbout(Green));
}

TEST_F(DrawingTest, AMeshThatNamesAMissingVertexIsReportedWhileTheOthersAreDrawn) {
    AddCube({-2, 0, 0}, Red);
    MeshRenderer& broken = AddCube({2, 0, 0}, Green);
    // Build gives each cube a mesh of its own, so this spoils only the green one. The index lies
    // far beyond the few vertices of a box.
    broken.mesh->triangles.back() = 9999;
    broken.Object().SetName("Broken");
    EXPECT_THAT(Seen({-2, 0, 0}), IsAbout(Red));
    // ElementsAre wants exactly one error, so the single capture above must report the mesh once,
    // by the name of its object.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::AllOf(testing::HasSubstr("Broken"), testing::HasSubstr("missing vertex"))));
}

TEST_F(DrawingTest, SkyLightFogAndRendererValuesColourThePicture) {
    camera.background = Camera::Background::Sky;
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.sky = {Blue, Green};
    // The wall faces the sun squarely and takes all of its red. Its normal is level, so it gets
    // half of the sky's light and half of the ground's: blue 0.5 and black. Together that is (1,
    // 0, 0.5).
    atmosphere.light = {.towardsSun = {0, 0, -1}, .sun = Red, .fromSky = Blue, .fromGround = Color::Black};
    Model wall;
    wall.Quad({2, 2}, Color::White);
    MeshRenderer& renderer = ShowMesh(CreateObject("Wall"), wall.Build());
    EXPECT_THAT(Pixel({5, 955}), IsAbout(Blue));
    EXPECT_THAT(Seen(), IsAbout(Color{1, 0, 0.5f}));

    renderer.values.SetColor(ShaderValues::MainColor, Red);
    // The red set above multiplies the lit colour to (1, 0, 0). The wall is 10 from the camera, so
    // the fog has covered (10 - 5) / (25 - 5) = 0.25 of it, which leaves 0.75 red and adds 0.25
    // green.
    atmosphere.fog = {true, Green, 5, 25};
    EXPECT_THAT(Seen(), IsAbout(Color{0.75f, 0.25f, 0}));
}

TEST_F(DrawingTest, ALampLightsWhatIsWithinItsRangeWhileItIsOn) {
    // With every other light black, whatever is seen on the wall comes from the lamp.
    Atmosphere::Current().light = {.sun = Color::Black, .fromSky = Color::Black, .fromGround = Color::Black};
    Model wall;
    wall.Quad({2, 2}, Color::White);
    ShowMesh(CreateObject("Wall"), wall.Build());
    Light& lamp = CreateObject("Lamp", {0, 0, -1}).AddComponent<Light>();
    lamp.color = Red;
    // A corner is √3 = 1.732 from the lamp. With a range of 10 its nearness is 1 - 0.173 = 0.827,
    // and the cosine is 1 / 1.732 = 0.577, so it gets 0.827² * 0.577 = 0.395. The middle shows
    // what the corners have in common.
    EXPECT_THAT(Seen(), IsAbout(Color{0.395f, 0, 0}));  // Nearness squared, times the cosine, at each corner.
    // The middle of the wall is only 1 away, but the corners at 1.732 are out of range, and the
    // light is worked out there.
    lamp.range = 1.5f;
    EXPECT_THAT(Seen(), IsAbout(Color::Black));
    // The range goes back to 10 so that only switching the lamp off can explain the dark.
    lamp.range = 10;
    lamp.SetEnabled(false);
    EXPECT_THAT(Seen(), IsAbout(Color::Black));
}

TEST_F(DrawingTest, TexturesStandUprightAndFollowTheirChanges) {
    SpriteRenderer& sprite = AddSprite({0, 0, 0}, Color::White);
    sprite.texture = std::make_shared<Texture>(Bitmap(2, 2, Red));
    EXPECT_THAT(Seen({-0.8f, 0.8f, 0}), IsAbout(Red));
    // Row 0 is the top of the picture, so this must show at the upper left. The texture was
    // already on the device, which has to take in the change.
    sprite.texture->EditRows(0, 1).At(0, 0) = Blue;
    EXPECT_THAT(Seen({-0.8f, 0.8f, 0}), IsAbout(Blue));
    EXPECT_THAT(Seen({-0.8f, -0.8f, 0}), IsAbout(Red));
}

TEST_F(DrawingTest, APaintedTextureLeavesItsPixelsToTheDeviceUntilTheyAreChanged) {
    int paintings = 0;
    SpriteRenderer& sprite = AddSprite({0, 0, 0}, Color::White);
    // The painter counts its calls through a reference, which shows when the texture had to make
    // its pixels afresh.
    sprite.texture = std::make_shared<Texture>(2, 2, [&] { return ++paintings, Bitmap(2, 2, Red); });
    EXPECT_THAT(Seen(), IsAbout(Red));
    EXPECT_EQ(paintings, 1);
    EXPECT_THAT(sprite.texture->Pixels().At(0, 0), IsAbout(Red));
    EXPECT_EQ(paintings, 2) << "the pixels were held after the device had copied them";
    EXPECT_THAT(Seen(), IsAbout(Red));

    // The change goes into the pixels that the second painting made. Painting again would bring
    // back the red, so the count must stay at 2.
    sprite.texture->EditRows(0, 1).At(0, 0) = Blue;
    EXPECT_THAT(Seen({-0.8f, 0.8f, 0}), IsAbout(Blue));
    EXPECT_THAT(sprite.texture->Pixels().At(0, 0), IsAbout(Blue));
    EXPECT_EQ(paintings, 2);
}

TEST_F(DrawingTest, ASecondColourShadesASpriteFromItsBottomToItsTop) {
    SpriteRenderer& sprite = AddSprite({0, 0, 0}, Color::White);
    sprite.OwnMaterial().values.SetColor(ShaderValues::SecondColor, Green);
    sprite.values.SetColor(ShaderValues::MainColor, Red);
    sprite.values.SetColor(ShaderValues::SecondColor, Blue);  // The renderer's own comes first.
    // This close to the border the other colour has a share of (1 - 0.97) / 2 = 0.015, which is
    // within the tolerance of IsAbout.
    EXPECT_THAT(Seen({0, -0.97f, 0}), IsAbout(Red));
    EXPECT_THAT(Seen({0, 0, 0}), IsAbout(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(Seen({0, 0.97f, 0}), IsAbout(Blue));
    // A sprite that fades in towards its top is drawn, though its bottom is wholly see-through.
    sprite.values.SetColor(ShaderValues::MainColor, Red.WithAlpha(0));
    EXPECT_THAT(Seen({0, -0.97f, 0}), IsAbout(Color::Black));
    EXPECT_THAT(Seen({0, 0.97f, 0}), IsAbout(Blue));
}

TEST_F(DrawingTest, ASheetShowsWhatWasPastedIntoItAndNothingElse) {
    SpriteRenderer& sprite = AddSprite({0, 0, 0}, Color::White);
    sprite.texture = Texture::Sheet(2, 2);
    // Fills the upper row. The lower one was never pasted into and must stay see-through, so the
    // background shows there.
    sprite.texture->Paste(0, 0, Bitmap(2, 1, Red));
    EXPECT_THAT(Seen({-0.8f, 0.8f, 0}), IsAbout(Red));
    EXPECT_THAT(Seen({-0.8f, -0.8f, 0}), IsAbout(Color::Black));
    sprite.texture->Paste(1, 1, Bitmap(1, 1, Blue));
    EXPECT_THAT(Seen({0.8f, -0.8f, 0}), IsAbout(Blue));
    EXPECT_THAT(Seen({0.8f, 0.8f, 0}), IsAbout(Red));
    EXPECT_THAT(Seen({-0.8f, -0.8f, 0}), IsAbout(Color::Black));
    EXPECT_TRUE(sprite.texture->Pixels().pixels.empty());
    // Two texels from column 1 would reach past the width of 2, which must throw.
    EXPECT_ANY_THROW(sprite.texture->Paste(1, 0, Bitmap(2, 1, Red)));

    // It grows by a layer and keeps what the first one showed; each vertex names the layer that it shows.
    EXPECT_ANY_THROW(sprite.texture->Paste(0, 0, Bitmap(1, 1, Blue), 1));
    EXPECT_EQ(sprite.texture->AddLayer(), 1);
    sprite.texture->Paste(0, 0, Bitmap(1, 2, Green), 1);
    EXPECT_THAT(Seen({-0.8f, 0.8f, 0}), IsAbout(Red));
    EXPECT_THAT(Seen({0.8f, -0.8f, 0}), IsAbout(Blue));
    Curtain& curtain = CreateObject("Curtain").AddComponent<Curtain>();
    // The curtain shares the sprite's texture and covers the screen, so from here on the probes
    // read the layer that its vertices name.
    curtain.style = {.texture = sprite.texture};
    Texture& sheet = *sprite.texture;
    curtain.color = Color::White;
    curtain.layer = 1;
    EXPECT_THAT(Pixel({100, 900}), IsAbout(Green));
    curtain.layer = 0;
    EXPECT_THAT(Pixel({500, 900}), IsAbout(Red));
    // Grown by several layers at once, its copy on the device keeps what the old layers showed.
    while (sheet.Layers() <= 8) sheet.AddLayer();
    // The loop above stops at nine layers, whose last index is 8.
    sheet.Paste(0, 0, Bitmap(2, 2, Blue), 8);
    EXPECT_THAT(Pixel({500, 900}), IsAbout(Red));
    curtain.layer = 1;
    EXPECT_THAT(Pixel({100, 900}), IsAbout(Green));
    curtain.layer = 8;
    EXPECT_THAT(Pixel({500, 900}), IsAbout(Blue));
}

TEST_F(DrawingTest, ATextureScrollsAndTilesByItsMaterialAndTheRenderersValues) {
    Bitmap halves(8, 1, Red);
    for (int x = 4; x < 8; ++x) halves.At(x, 0) = Blue;
    auto texture = std::make_shared<Texture>(std::move(halves));
    texture->repeat = true;
    SpriteRenderer& sprite = AddSprite({0, 0, 0}, Color::White);
    sprite.texture = texture;
    const Vec3 left{-0.8f, 0, 0}, right{0.8f, 0, 0};
    EXPECT_THAT(Seen(left), IsAbout(Red));
    EXPECT_THAT(Seen(right), IsAbout(Blue));

    // At x = -0.8 the sprite shows u = 0.1, which becomes 0.6 and lands in the blue half. At 0.8
    // it is 0.9 + 0.5 = 1.4, which repeats to 0.4 in the red half.
    sprite.OwnMaterial().textureOffset = {0.5f, 0};
    EXPECT_THAT(Seen(left), IsAbout(Blue));
    EXPECT_THAT(Seen(right), IsAbout(Red));  // Tiled round.
    // The renderer's value replaces the material's offset as well as its scale. At x = -0.2, u =
    // 0.4 * 2 = 0.8 is blue; at 0.2, 0.6 * 2 = 1.2 repeats to 0.2, which is red. Had the offset of
    // 0.5 been added too, the colours would be the other way round.
    sprite.values.SetVector(ShaderValues::TextureScaleAndOffset, {2, 1, 0, 0});
    EXPECT_THAT(Seen({-0.2f, 0, 0}), IsAbout(Blue));
    EXPECT_THAT(Seen({0.2f, 0, 0}), IsAbout(Red));
}

TEST_F(DrawingTest, AnInactiveCameraPaintsItsTextureOnRequest) {
    AddCube({0, 3, 0}, Red);
    Camera& snapshot = Instantiate(camera);
    snapshot.Object().SetActive(false);
    snapshot.targetTexture = std::make_shared<Texture>(64, 48);
    snapshot.Render();
    // The cube stands above the middle of the view, so it must appear in the upper half, at row 12
    // of 48. A picture painted upside down would have it at row 36.
    EXPECT_THAT(snapshot.targetTexture->Pixels().At(32, 12), IsAbout(Red));
    EXPECT_THAT(snapshot.targetTexture->Pixels().At(32, 36), IsAbout(Color::Black));
}

TEST_F(DrawingTest, ShadowsLieOnTheGroundAndLinesFaceTheCamera) {
    BlobShadow& shadow = AddBlobShadow(CreateObject("Ball", {0, -3, 0}), 2);
    shadow.groundHeight = -3;
    shadow.color = Red;
    LineRenderer& line = CreateObject("Line").AddComponent<LineRenderer>();
    line.positions = {{-2, 2, 0}, {0, 2, 0}, {2, 2, 0}};
    line.startColor = Green;
    line.endColor = Blue;
    EXPECT_THAT(Seen({0, -3, 0}), IsAbout(Red));
    // x = 1 is 3 of the line's 4 units from its start, so it shows a quarter of the green and
    // three quarters of the blue.
    EXPECT_THAT(Seen({1, 2, 0}), IsAbout(Color{0, 0.25f, 0.75f}));
}

// The software road smooths the world's edges after painting, and keeps crisp things out of that; multisampling on
// the hardware road smooths every edge as it paints, which leaves the inside of writing and pictures as sharp.
TEST_F(DrawingTest, TheEdgesOfShapesAreSmoothedAndThoseOfCrispThingsOnlyOnTheHardwareRoad) {
    // The expectations below follow window.Road(), so a run that forces a road must really be on
    // it.
    if (const char* forced = std::getenv("ZAVRIK_DRAWING")) EXPECT_EQ(NameOf(window.Road()), forced);
    camera.backgroundColor = Blue;
    Wedge& wedge = CreateObject("Wedge").AddComponent<Wedge>();
    for (const bool crisp : {false, true}) {
        wedge.crisp = crisp;
        const Bitmap picture = World::Use<Graphics>().Capture();
        int blended = 0;
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.At(x, picture.height / 2).ToColor();
            // Red occurs only in the wedge and blue only behind it, so a pixel with some of both
            // was blended at an edge.
            blended += pixel.r > 0.1f && pixel.b > 0.1f;
        }
        EXPECT_EQ(blended > 0, !crisp || window.Road() == DrawingRoad::Hardware)
            << blended << " pixels blend red into blue";
    }

    // A see-through panel over the world, as a paused game shows, only darkens it: the edges under it are found and
    // smoothed as before.
    wedge.crisp = false;
    const Bitmap clear = World::Use<Graphics>().Capture();
    Curtain& panel = CreateObject("Panel").AddComponent<Curtain>();
    // The panel is crisp itself. If it kept the pixels under it out of the smoothing, the wedge
    // would get its steps back, and those pixels would differ from 0.3 times the clear picture.
    panel.style = {.crisp = true};
    panel.color = Color::Black.WithAlpha(0.7f);
    const Bitmap dimmed = World::Use<Graphics>().Capture();
    for (std::size_t at = 0; at < clear.pixels.size(); ++at) {
        const Color32 was = clear.pixels[at], is = dimmed.pixels[at];
        for (const auto& [before, after] : {std::pair{was.r, is.r}, {was.g, is.g}, {was.b, is.b}})
            ASSERT_NEAR(after, before * 0.3f, 1.5f) << "at " << at % clear.width << ", " << at / clear.width;
    }
}

TEST_F(DrawingTest, WhatOpaqueInterfaceHidesOfTheWorldIsNotPaintedAndTheRestIs) {
    camera.backgroundColor = Blue;
    Camera& above = CreateObject("Above", {0, 0, -10}).AddComponent<Camera>();
    above.depth = 10;
    above.background = Camera::Background::None;
    constexpr int InterfaceLayer = 5;
    above.cullingMask = 1u << InterfaceLayer;
    // The cover goes on the layer that the upper camera draws, so that this camera asks it what it
    // hides.
    CreateObject("Cover").SetLayer(InterfaceLayer).AddComponent<LeftCover>().above = &above;
    // One triangle wholly behind the cover, one across its edge, and one wholly beside it.
    CreateObject("World").AddComponent<Triangles>().shapes = {
        {{Vec3(-3, -1, 0), Vec3(-1, 0, 0), Vec3(-3, 1, 0)}, Red},
        {{Vec3(-1, -2, 0), Vec3(2, -2, 0), Vec3(-1, -1, 0)}, Green},
        {{Vec3(1, 1, 0), Vec3(2, 1, 0), Vec3(1, 2, 0)}, Color::White},
    };
    // The cover paints nothing itself, which leaves the background where it hides the world.
    EXPECT_THAT(Seen({-2, 0, 0}), IsAbout(Blue));
    // This point and the next lie in the same green triangle, on either side of x = 0, the middle
    // of the screen. It is cut at the cover's edge, neither dropped nor kept whole.
    EXPECT_THAT(Seen({-0.5f, -1.8f, 0}), IsAbout(Blue));
    EXPECT_THAT(Seen({0.5f, -1.8f, 0}), IsAbout(Green));
    EXPECT_THAT(Seen({1.2f, 1.2f, 0}), IsAbout(Color::White));
}

TEST_F(DrawingTest, OnlyTheSoftwareRoadReadsTheWorldBackToShowIt) {
    // The wedge is not crisp, so each frame has edges to smooth. The next test shows that a frame
    // without them is not read back.
    CreateObject("Wedge").AddComponent<Wedge>();
    Graphics& graphics = World::Use<Graphics>();
    for (int frame = 0; frame < 3; ++frame) graphics.Draw();
    std::ignore = graphics.Capture();  // A picture asked for is no part of showing a frame.
    // Waits until the frames are complete, so that all of them are in the count.
    graphics.Finish();
    const std::uint64_t screen = static_cast<std::uint64_t>(Screen::Width) * Screen::Height * sizeof(Color32);
    EXPECT_EQ(graphics.BytesReadBack(), window.Road() == DrawingRoad::Software ? 3 * screen : 0);
}

TEST_F(DrawingTest, FramesShownInARowAreEachFinishedAndCountedWhateverChangesBetweenThem) {
    Wedge& wedge = CreateObject("Wedge").AddComponent<Wedge>();
    Curtain& curtain = CreateObject("Curtain").AddComponent<Curtain>();
    const auto texture = std::make_shared<Texture>(Bitmap(1, 1, Blue));
    curtain.color = Color::White;
    curtain.style = {.texture = texture, .clip = ClipBox{{0, 0}, {200, 200}}};
    Graphics& graphics = World::Use<Graphics>();
    // The overlay's texture changes under every frame, and the third has no edges to smooth.
    const Color colors[] = {Blue, Green, Red, Blue, Green};
    for (int frame = 0; frame < 5; ++frame) {
        // The device may still be painting the frame before while this one is made, so the texture
        // changes between frames that overlap.
        texture->EditRows(0, 1).At(0, 0) = colors[frame];
        wedge.crisp = frame == 2;
        graphics.Draw();
    }
    graphics.Finish();
    const std::uint64_t screen = static_cast<std::uint64_t>(Screen::Width) * Screen::Height * sizeof(Color32);
    // Of the five frames, the one with the crisp wedge needs no smoothing and is not read back,
    // which leaves four.
    EXPECT_EQ(graphics.BytesReadBack(), window.Road() == DrawingRoad::Software ? 4 * screen : 0);
    EXPECT_THAT(Pixel({100, 100}), IsAbout(Green));
    EXPECT_THAT(Pixel({300, 300}), testing::Not(IsAbout(Green)));
}

TEST_F(DrawingTest, TheOverlayIsCutByClipHoleAndDistanceField) {
    Curtain& curtain = CreateObject("Curtain").AddComponent<Curtain>();
    const auto field = std::make_shared<Texture>(Bitmap(2, 1, Color::White.WithAlpha(0.6f)));
    // The left texel keeps alpha 0.6 * 255 = 153, above the curtain's edge of 128, and the right
    // one falls below it with 100.
    field->EditPixels().At(1, 0).a = 100;
    const DrawStyle styles[] = {{.clip = ClipBox{{0, 0}, {200, 200}}},
                                {.hole = Hole{{400, 800}, 50}},
                                {.texture = field, .distanceField = true}};
    // The same two points serve all three styles: the first must stay inside what is shown, and
    // the second must be cut away by the box, the hole or the field.
    for (const DrawStyle& style : styles) {
        curtain.style = style;
        EXPECT_THAT(Pixel({100, 100}), IsAbout(Green));
        EXPECT_THAT(Pixel({400, 800}), IsAbout(Color::Black));
    }
}

}  // namespace
