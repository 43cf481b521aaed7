#include "engine/graphics/EdgeSmoothing.h"

#include <gtest/gtest.h>

#include "engine/core/Workers.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr Color32 Black{0, 0, 0, 255}, White{255, 255, 255, 255};

bool LeftOfTheSlope(int x, int y) { return 3 * x < 30 + y; }

/// One colour left of a slanting line and another right of it, with the given alpha.
Bitmap Slope(Color32 left, Color32 right, std::uint8_t alpha = 255) {
    Bitmap picture(40, 30);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color32 color = LeftOfTheSlope(x, y) ? left : right;
            picture.At(x, y) = {color.r, color.g, color.b, alpha};
        }
    }
    return picture;
}

Bitmap Smoothed(Bitmap scene, int threads = 1, int bands = 1) {
    Workers workers(threads);
    SmoothEdges(scene, workers, bands);
    return scene;
}

TEST(EdgeSmoothing, AStairStepIsBlendedWhereItMayBeAndNothingElseChanges) {
    // Orange and green are about as bright, and differ in warmth.
    for (const auto& [left, right] : {std::pair{Black, White}, {Color32{255, 146, 36, 255}, {123, 208, 106, 255}}}) {
        const Bitmap smoothed = Smoothed(Slope(left, right));
        int blended = 0;
        for (int y = 0; y < smoothed.height; ++y) {
            for (int x = 0; x < smoothed.width; ++x) {
                const Color32 pixel = smoothed.At(x, y);
                ASSERT_EQ(pixel.a, 255);
                if (std::abs(3 * x - 30 - y) > 6)
                    ASSERT_EQ(pixel, LeftOfTheSlope(x, y) ? left : right) << x << ", " << y;
                blended += pixel != left && pixel != right;
            }
        }
        EXPECT_GT(blended, smoothed.height / 2) << int{left.r};
    }

    // Crisp pixels keep their colour, and come out opaque.
    Bitmap crisp = Slope(Black, White);
    for (int y = 0; y < crisp.height; ++y) crisp.At(3 * y / 10 + 10 - y % 2, y).a = 0;
    for (const Bitmap& scene : {Slope(Black, White, 0), crisp}) {
        const Bitmap kept = Smoothed(scene);
        for (std::size_t at = 0; at < scene.pixels.size(); ++at) {
            const Color32 pixel = scene.pixels[at];
            if (pixel.a == 0) ASSERT_EQ(kept.pixels[at], Color32(pixel.r, pixel.g, pixel.b, 255)) << at;
        }
    }
}

TEST(EdgeSmoothing, NothingCrispBleedsIntoTheEdgesAroundIt) {
    // Red writing crosses the slope, as the interface does over the world: the samples along the edge reach it from
    // a few rows away, and must not take it in.
    Bitmap scene = Slope(Black, White);
    for (int y = 14; y < 17; ++y) {
        for (int x = 0; x < scene.width; ++x) scene.At(x, y) = {255, 0, 0, 0};
    }
    const Bitmap smoothed = Smoothed(scene);
    int blended = 0;
    for (int y = 0; y < smoothed.height; ++y) {
        for (int x = 0; x < smoothed.width && (y < 14 || y >= 17); ++x) {
            const Color32 pixel = smoothed.At(x, y);
            ASSERT_TRUE(pixel.r == pixel.g && pixel.g == pixel.b)
                << x << ", " << y << " is " << int{pixel.r} << " " << int{pixel.g} << " " << int{pixel.b};
            blended += pixel != Black && pixel != White;
        }
    }
    EXPECT_GT(blended, smoothed.height / 2);  // The rest of the slope is still smoothed.
}

TEST(EdgeSmoothing, AnEdgeWithNoStairStepsKeepsItsColoursWhereAThirdCrossesIt) {
    // A horizon between sky and ground as bright as each other, and a dark post that stands on it. The samples along
    // the horizon reach the post a few pixels away, but must not smear it along the horizon.
    constexpr Color32 Sky{64, 180, 225, 255}, Ground{205, 140, 85, 255}, Post{120, 70, 40, 255};
    Bitmap scene(40, 30);
    for (int y = 0; y < scene.height; ++y) {
        for (int x = 0; x < scene.width; ++x) scene.At(x, y) = y >= 15 ? Sky : x == 20 ? Post : Ground;
    }
    const Bitmap smoothed = Smoothed(scene);
    for (int y = 0; y < scene.height; ++y) {
        for (int x = 0; x < scene.width; ++x) {
            if (std::abs(x - 20) >= 3) ASSERT_EQ(smoothed.At(x, y), scene.At(x, y)) << x << ", " << y;
        }
    }
}

TEST(EdgeSmoothing, BandsMakeTheSamePictureAsTheWholeAtAnySize) {
    // Bands of one row hold every result aside until all are done, so they read nothing already smoothed: the picture
    // smoothed in place in one band, or in a few side by side, must match them.
    for (const auto& [width, height] : {std::pair{37, 23}, {1, 5}, {4, 1}, {9, 9}, {50, 64}}) {
        Bitmap scene(width, height);
        std::uint32_t noise = 12345;
        for (Color32& pixel : scene.pixels) {
            noise = noise * 1664525 + 1013904223;
            pixel = {static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16),
                     static_cast<std::uint8_t>(noise >> 8), static_cast<std::uint8_t>(noise >> 4 & 1 ? 255 : noise)};
        }
        const Bitmap apart = Smoothed(scene, 4, height);
        for (const auto& [threads, bands] : {std::pair{1, 1}, {3, 3}, {4, 5}, {2, 40}}) {
            EXPECT_EQ(Smoothed(scene, threads, bands).pixels, apart.pixels)
                << width << " x " << height << " in " << bands << " bands";
        }
    }
}

}  // namespace
