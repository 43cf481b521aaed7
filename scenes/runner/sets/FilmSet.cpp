#include "scenes/runner/sets/FilmSet.h"

namespace Zavrik {
namespace {

constexpr int LayoutCount = 4;

/// A place for a prop. Large ones stand by the backdrop, and only small ones between the lane and the camera.
struct Spot {
    Prop::Size size;
    float x, z;
    float yaw;
};

using enum Prop::Size;
constexpr Spot Spots[] = {
    {Large, -8.2f, 4, -55},     {Large, -8.4f, 15, -70},     {Large, -8.1f, 26, -45},   {Medium, -5.4f, 0.5f, -60},
    {Medium, -5.6f, 9.5f, -75}, {Medium, -5.3f, 20.5f, -50}, {Small, -4.8f, 5.5f, -30}, {Small, -4.9f, 13.5f, -70},
    {Small, -4.8f, 25, -55},    {Small, -5.2f, 29, -20},     {Small, 4.8f, 3, -10},     {Small, 5, 13, 20},
    {Small, 4.8f, 23, -40},
};

}  // namespace

Model FilmSet::Stage() const {
    Model stage = floor;
    stage.Add(backdrop).Turn(0, -90, 0).At(BackdropX, 0, 0);
    return stage;
}

std::vector<std::vector<PropPlacement>> FilmSet::Layouts() const {
    std::vector<std::vector<PropPlacement>> layouts(LayoutCount);
    for (const Prop::Size size : {Large, Medium, Small}) {
        std::vector<std::string> tags;
        for (const Prop& prop : props) {
            if (prop.size == size) tags.push_back(prop.tag);
        }
        // Each layout deals the props out from a different one, and nudges and turns them differently.
        for (int layout = 0; layout < LayoutCount && !tags.empty(); ++layout) {
            int dealt = layout;
            for (const Spot& spot : Spots) {
                if (spot.size != size) continue;
                const float nudge = std::sin(spot.z * 1.7f + static_cast<float>(layout) * 2.3f);
                layouts[layout].push_back({.tag = tags[dealt++ % tags.size()],
                                           .position = {spot.x, 0, spot.z + 0.8f * nudge},
                                           .rotation = {0, spot.yaw + 12 * nudge, 0},
                                           .scale = Vec3(1 + 0.06f * nudge)});
            }
        }
    }
    return layouts;
}

}  // namespace Zavrik
