/// The drop-down ball: a round gosling, its looks when struck, and its effects.
#pragma once

namespace DropDown {

class DropDownBall;

/// At the top of the scene, outside the column, at its start height.
DropDownBall& BuildBall(float startY);

}  // namespace DropDown
