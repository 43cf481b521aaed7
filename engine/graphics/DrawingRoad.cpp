/*
 * Picks how edges are smoothed, from the environment's setting or else from the renderer's name,
 * and words the reason for the log. The overload with one argument reads the environment and
 * passes the value on to the other, which depends only on its arguments.
 */
#include "engine/graphics/DrawingRoad.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace {

/// Parts of the names that software rasterisers give themselves, in lower case.
constexpr std::array SoftwareNames{"llvmpipe", "softpipe", "swrast", "swiftshader", "software"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

DrawingChoice ChooseDrawingRoad(std::string_view renderer, std::optional<std::string_view> forced) {
    std::string aside;
    if (forced && !forced->empty()) {
        // Compared exactly, so "Software" with a capital is not accepted: it ends up in the aside,
        // and the name decides.
        if (*forced == "software")
            return {DrawingRoad::Software, fmt::format("ZAVRIK_DRAWING asks for it, on {}", renderer)};
        if (*forced == "hardware")
            return {DrawingRoad::Hardware, fmt::format("ZAVRIK_DRAWING asks for it, on {}", renderer)};
        aside = fmt::format(" (ZAVRIK_DRAWING is \"{}\", which is neither software nor hardware)", *forced);
    }
    const std::string name = Lower(renderer);
    // A part anywhere in the name is enough: "Mesa llvmpipe" contains "llvmpipe" and takes the
    // software road.
    const bool software =
        std::ranges::any_of(SoftwareNames, [&](std::string_view part) { return name.find(part) != std::string::npos; });
    return {software ? DrawingRoad::Software : DrawingRoad::Hardware,
            fmt::format("{} is {}{}", renderer, software ? "a software rasteriser" : "a graphics card", aside)};
}

DrawingChoice ChooseDrawingRoad(std::string_view renderer) {
    const char* forced = std::getenv("ZAVRIK_DRAWING");
    // An unset variable comes back as null, from which no string_view may be made.
    return ChooseDrawingRoad(renderer, forced ? std::optional<std::string_view>(forced) : std::nullopt);
}

std::string_view NameOf(DrawingRoad road) { return road == DrawingRoad::Software ? "software" : "hardware"; }
