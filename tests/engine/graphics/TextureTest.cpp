/*
 * Puts pictures into textures by each route and reads the pixels back. Decode takes encoded bytes,
 * with an optional limit on the number of pixels, and gives an empty result for what it refuses.
 * FromSvg and Load hand back a texture even when there is no picture to show, and the fixture's
 * log must then tell of the gap.
 */
#include "engine/graphics/Texture.h"

#include "tests/support/EngineTest.h"

namespace {

using TextureTest = EngineTest;

TEST_F(TextureTest, APngComesBackAsItWasUnlessItIsDamagedOrTooLarge) {
    Bitmap bitmap(3, 2, {10, 20, 30, 255});
    bitmap.At(2, 0) = {200, 100, 50, 128};
    const std::string png = bitmap.EncodePng();

    // Three by two makes six pixels, so a limit of 6 just admits the picture and 5 refuses it.
    ASSERT_TRUE(Texture::Decode(png, 6));
    EXPECT_EQ(Texture::Decode(png)->Pixels().pixels, bitmap.pixels);
    EXPECT_FALSE(Texture::Decode(png, 5));
    // Without an alpha channel, its pixels are converted, and opaque.
    const std::string opaque(
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
        "\x08\x02\x00\x00\x00\x7B\x40\xE8\xDD\x00\x00\x00\x0F\x49\x44\x41\x54\x78\xDA\x63\xE0\x12\x91\x3B\x91"
        "\x62\x04\x00\x04\x71\x01\x9B\xCE\x4A\xED\xC5\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
        72);
    EXPECT_EQ(Texture::Decode(opaque)->Pixels().pixels, (std::vector<Color32>{{10, 20, 30, 255}, {200, 100, 50, 255}}));
    // 8 bytes are the bare PNG signature, 20 end inside the header chunk and 45 somewhere after
    // it.
    for (const std::size_t length : {0, 8, 20, 45}) EXPECT_FALSE(Texture::Decode(png.substr(0, length))) << length;
    EXPECT_FALSE(Texture::Decode("<svg width='1' height='1'/>"));
    EXPECT_FALSE(Texture::Decode("\xFF\xD8\xFF\xC0\x01\x11\x08\xFF\xFF\xFF\xFF"));
}

TEST_F(TextureTest, AnSvgIsPaintedAtItsScale) {
    // The size may come from width and height or from the viewBox, and stroke-width must not pass
    // for a width.
    for (const std::string size : {"width='8' height=\"4\"", "stroke-width='1'\nviewBox='0,0 8 4'"}) {
        const auto texture = Texture::FromSvg("<svg " + size + "><rect width='4' height='2' fill='#f00'/></svg>", 2);
        ASSERT_EQ(Vec2(texture->Width(), texture->Height()), Vec2(16, 8)) << size;
        // At scale 2 the rectangle covers 8 by 4 pixels from the top left: (6, 2) lies inside,
        // (10, 2) to the right and (6, 6) below.
        EXPECT_EQ(texture->Pixels().At(6, 2), Color32(255, 0, 0, 255));
        EXPECT_EQ(texture->Pixels().At(10, 2).a, 0);
        EXPECT_EQ(texture->Pixels().At(6, 6).a, 0);
    }
    // A picture that cannot be had is left out, blank and with a warning, rather than stopping whoever shows it.
    for (const auto& texture : {Texture::FromSvg("<svg/>"), Texture::Load("no/such/picture.png")}) {
        EXPECT_EQ(Vec2(texture->Width(), texture->Height()), Vec2(1, 1));
    }
    EXPECT_EQ(
        std::ranges::count_if(LogLines(), [](const std::string& line) { return line.find("left out") != line.npos; }),
        2);
}

}  // namespace
