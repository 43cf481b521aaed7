/*
 * Feeds ChooseDrawingRoad a table of renderer names, each with an optional forced value, and
 * compares the road it picks. The reason text is held to rules too: it names the renderer in every
 * case, and ZAVRIK_DRAWING exactly when a value that is not empty was given.
 */
#include "engine/graphics/DrawingRoad.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingRoad, ASoftwareRasteriserKeepsTheSoftwareRoadAndZavrikDrawingWins) {
    using enum DrawingRoad;
    // Stands for no forced value. The last row passes an empty string instead, which must act the
    // same.
    constexpr std::optional<std::string_view> Unset;
    const struct {
        const char* renderer;
        std::optional<std::string_view> forced;
        // The AMD row mentions LLVM as llvmpipe does, yet expects Hardware, so that word alone
        // cannot decide. "Hardware" with a capital is not understood, which leaves llvmpipe on
        // Software.
        DrawingRoad road;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", Unset, Software},
        {"softpipe", Unset, Software},
        {"Mesa X11 SWRAST", Unset, Software},
        {"Google SwiftShader", Unset, Software},
        {"Apple Software Renderer", Unset, Software},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", Unset, Software},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Unset, Hardware},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", Unset, Hardware},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", Unset, Hardware},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "hardware", Hardware},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", "software", Software},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "Hardware", Software},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", "", Hardware},
    };
    for (const auto& [renderer, forced, road] : cases) {
        const DrawingChoice choice = ChooseDrawingRoad(renderer, forced);
        EXPECT_EQ(choice.road, road) << renderer << " with " << forced.value_or("nothing");
        EXPECT_NE(choice.reason.find(renderer), std::string::npos) << choice.reason;
        EXPECT_EQ(choice.reason.find("ZAVRIK_DRAWING") != std::string::npos, forced && !forced->empty())
            << choice.reason;
        // A value that is not understood is named, so that a typing error is seen in the log.
        if (forced && !forced->empty() && *forced != "software" && *forced != "hardware")
            EXPECT_NE(choice.reason.find(fmt::format("\"{}\"", *forced)), std::string::npos) << choice.reason;
    }
}

}  // namespace
