/// The named values of a graphic's material that a canvas obeys.
#pragma once

namespace GraphicValues {

/// A round see-through hole: x and y are its centre and z its radius, in screen pixels. Touches do not pass through.
inline constexpr auto Hole = "_Hole";

}  // namespace GraphicValues
