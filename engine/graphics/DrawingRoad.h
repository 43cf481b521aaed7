/// Which of two ways a device takes to smooth the edges of the world, and why.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class DrawingRoad {
    /// The world is read back and its edges are smoothed on the processor, the cheapest where the device is one too.
    Software,
    /// The world is multisampled and resolved on the device, and nothing is read back.
    Hardware,
};

struct DrawingChoice {
    DrawingRoad road = DrawingRoad::Software;
    std::string reason;  ///< A sentence for the log.
};

/// Chooses by the name that the device gives itself (GL_RENDERER): a software rasteriser takes the software road, any
/// other device the hardware one. `forced` is the value of ZAVRIK_DRAWING, "software" or "hardware", which wins; an
/// empty one counts as none, and any other is named in the reason and left aside.
DrawingChoice ChooseDrawingRoad(std::string_view renderer, std::optional<std::string_view> forced);

/// ChooseDrawingRoad for this process's ZAVRIK_DRAWING.
DrawingChoice ChooseDrawingRoad(std::string_view renderer);

std::string_view NameOf(DrawingRoad road);
