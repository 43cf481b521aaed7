#pragma once

#include <string>

#include "scenes/art/GooseModel.h"

class SceneObject;

/// The paths of a goose's joints below its root, for clips and for SceneObject::Find.
/// A turn about x leans a part forwards and swings a leg back.
namespace GooseJoint {

inline constexpr const char* All = "Figure";  ///< Pivots at the feet.
inline constexpr const char* Body = "Figure/Body";
inline constexpr const char* Neck = "Figure/Body/Neck";
inline constexpr const char* Scarf = "Figure/Body/Neck/Scarf";
inline constexpr const char* Head = "Figure/Body/Neck/Head";
inline constexpr const char* Jaw = "Figure/Body/Neck/Head/Jaw";
inline constexpr const char* Eyes = "Figure/Body/Neck/Head/Eyes";
inline constexpr const char* CrossedEyes = "Figure/Body/Neck/Head/CrossedEyes";  ///< Inactive at rest.
inline constexpr const char* Tail = "Figure/Body/Tail";
/// The left wing hangs in a mirror, so the same angles move both alike: x lifts the tip, and (0, -75, 70) spreads it.
inline constexpr const char* RightWing = "Figure/Body/Wing";
inline constexpr const char* LeftWing = "Figure/Body/Mirror/Wing";
inline constexpr const char* RightLeg = "Figure/RightLeg";
inline constexpr const char* RightFoot = "Figure/RightLeg/Foot";
inline constexpr const char* LeftLeg = "Figure/LeftLeg";
inline constexpr const char* LeftFoot = "Figure/LeftLeg/Foot";

}  // namespace GooseJoint

/// Adds a jointed goose and returns its root, which is where an animator or clip player goes (see GooseClips.h).
SceneObject& AddGoose(SceneObject& parent, std::string name = "Goose", const GooseLook& look = {});
