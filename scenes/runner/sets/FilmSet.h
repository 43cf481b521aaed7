#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Model.h"

namespace Zavrik {

/// Every stretch of scenery runs from z = 0 to this, and joins the next without a seam.
inline constexpr float SetLength = 32;
/// The lane is the strip of this width around x = 0. Scenery leaves 2 more units free on each side, for hazards.
inline constexpr float LaneWidth = 4.4f;
/// The painted wall that closes the view. The camera looks towards it from positive x.
inline constexpr float BackdropX = -11;
inline constexpr float BackdropHeight = 12;
/// The floor reaches from the backdrop to here.
inline constexpr float FloorEdgeX = 9;

/// A piece of set dressing. It stands on its origin, faces -z and has no collider.
struct Prop {
    enum class Size { Small, Medium, Large };

    std::string tag;
    Size size = Size::Medium;
    Model model;
    float shadowRadius = 1;
    /// The model's mesh, built when the prop is first shown. Every copy of the prop, in every pool and dressed
    /// stage of the set, shows this one.
    mutable std::shared_ptr<Mesh> mesh;
};

struct PropPlacement {
    std::string tag;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale;
};

/// The scenery of one theme.
struct FilmSet {
    Model floor;     ///< With the lane, whose surface is at y = 0.
    Model backdrop;  ///< As a flat picture: x from 0 to SetLength, y up, facing -z.
    std::vector<Prop> props;
    Color haze;  ///< What the far end of the set fades into.
    /// The stage's mesh, built when it is first shown and then shared as the props' are.
    mutable std::shared_ptr<Mesh> stageMesh;

    /// The floor with the backdrop standing on it: one stretch, without props.
    Model Stage() const;
    /// Several arrangements of the props along one stretch.
    std::vector<std::vector<PropPlacement>> Layouts() const;
};

FilmSet StudioSet();
FilmSet BackstageSet();
FilmSet CitySet();
FilmSet KitchenSet();
FilmSet SpaceSet();

}  // namespace Zavrik
