/*
 * Builds the flume's chunks as single models, out of straight troughs laid along x. FlumeModel
 * picks the layout for a chunk type, and AddLanes and AddConnector break it down into calls of
 * AddTrough, which makes the water, walls, legs and bed. A connector joins one lane to two through
 * a wide basin, whose open ends AddBasinEnd walls up. Water lies at height 0, and the rapids'
 * arrows are a separate model that floats just above it.
 */
#include "scenes/tray/Flume.h"

#include "minigames/tray/player/PlayerController.h"
#include "scenes/art/Palette.h"
#include "scenes/tray/Course.h"

using namespace Palette;

namespace TrayGame {

namespace {
constexpr float LineZ = PlayerController::LineZ;
// Reaches from the outer edge of one lane to the outer edge of the other, as each lane's centre is
// LineZ from the middle.
constexpr float BasinWidth = FlumeWidth + 2 * LineZ;
constexpr float PlankLength = 10;
constexpr Color Water = Color::Hex(0x38B8F2);

void AddTrough(Model& flume, float fromX, float toX, float z, float width) {
    // Spans should be multiples of PlankLength: one of 24 would get 2 planks and leave 4 units
    // without water or walls.
    const int planks = RoundToInt((toX - fromX) / PlankLength);
    Model trough;
    for (int i = 0; i < planks; ++i) {
        const float x = fromX + (i + 0.5f) * PlankLength;
        const bool isOdd = i % 2 != 0;
        trough.Plane({PlankLength, width}, isOdd ? Water : Tint(Water, 0.08f)).At(x, 0, 0);
        trough.Box({PlankLength, 3.4f, 1.4f}, isOdd ? Wood : Shade(Wood, 0.08f))
            .Top(Sand)
            .At(x, -0.5f, width / 2 + 0.7f)
            .MirrorZ();
        // Legs stand at every second plank and run from the land up to height 2, past the wall's
        // top at 1.2.
        if (isOdd) trough.Box({1.6f, 2 - LandHeight, 1.6f}, Brown).On(x, LandHeight, width / 2 + 1.9f).MirrorZ();
        for (int streak = 0; streak < RoundToInt(width / 8); ++streak) {
            // Scatters the streaks without randomness, so a chunk always looks the same. Plank 2,
            // streak 1 gives 0.74 + 0.61 = 1.35, which wraps to 0.35 and ends as -0.15 of the
            // usable width.
            const float across = Repeat(i * 0.37f + streak * 0.61f, 1) - 0.5f;
            trough.Plane({4.5f, 0.45f}, Tint(Water, 0.65f)).At(x + streak % 2 * 4 - 2, 0.08f, across * (width - 2));
        }
    }
    trough.Plane({toX - fromX, width + 7}, Shade(Brown, 0.2f)).At((fromX + toX) / 2, LandHeight + 0.2f, 0);
    // The trough is built around z = 0 so that MirrorZ reflects across its own middle; only then
    // is it moved to its lane.
    flume.Add(trough).At(0, 0, z);
}

void AddLanes(Model& flume, float fromX, float toX, int lanes) {
    if (lanes == 1) return AddTrough(flume, fromX, toX, 0, FlumeWidth);
    for (const float z : {-LineZ, LineZ}) AddTrough(flume, fromX, toX, z, FlumeWidth);
}

/// Closes the basin's end wherever no lane leaves it.
void AddBasinEnd(Model& flume, float x, int lanes) {
    if (lanes == 1) {
        // Leaves the middle lane open: each wall starts at FlumeWidth / 2 and is LineZ long, which
        // ends at the basin's side.
        flume.Box({1.4f, 3.4f, LineZ}, Wood).Top(Sand).At(x, -0.45f, (FlumeWidth + LineZ) / 2).MirrorZ();
    } else {
        // Fills the gap between the two lanes, so LineZ must be more than half of FlumeWidth.
        flume.Box({1.4f, 3.4f, 2 * LineZ - FlumeWidth}, Wood).Top(Sand).At(x, -0.45f, 0);
    }
}

void AddConnector(Model& flume, int lanesIn, int lanesOut) {
    constexpr float BasinStart = 20, BasinEnd = 120;
    AddLanes(flume, 0, BasinStart, lanesIn);
    AddBasinEnd(flume, BasinStart, lanesIn);
    AddTrough(flume, BasinStart, BasinEnd, 0, BasinWidth);
    AddBasinEnd(flume, BasinEnd, lanesOut);
    AddLanes(flume, BasinEnd, ChunkLength, lanesOut);
}
}  // namespace

Model FlumeModel(ChunkTypes type) {
    Model flume;
    switch (type) {
        // Starts half a chunk before the origin, so there is flume behind the starting point too.
        case ChunkTypes::GameStart: AddLanes(flume, -ChunkLength / 2, ChunkLength, 1); break;
        case ChunkTypes::Single:
        case ChunkTypes::EnviromentSingleTransition: AddLanes(flume, 0, ChunkLength, 1); break;
        case ChunkTypes::Double:
        case ChunkTypes::EnviromentDoubleTransition: AddLanes(flume, 0, ChunkLength, 2); break;
        case ChunkTypes::SingleToDouble: AddConnector(flume, 1, 2); break;
        case ChunkTypes::DoubleToSingle: AddConnector(flume, 2, 1); break;
    }
    return flume;
}

Model RapidsModel(float length) {
    Model arrows;
    arrows.Cutout({{0, -5}, {3, -5}, {7, 0}, {3, 5}, {0, 5}, {4, 0}}, Lime)
        .Glow()
        .Turn(90, 0, 0)
        .At(0, 0.16f, 0)
        .Repeat(RoundToInt(length / PlankLength), {PlankLength, 0, 0});
    return arrows;
}

}  // namespace TrayGame
