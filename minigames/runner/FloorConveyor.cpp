/*
 * Hands the belt's speed to its texture scroller once, at the start, so a later change of _speed
 * doesn't show.
 */
#include "minigames/runner/FloorConveyor.h"

#include "ui/widgets/SmallAnimators.h"

namespace Zavrik {

void FloorConveyor::OnStart() {
    if (_texScrollObj) _texScrollObj->_speedY = _speed;
}

}  // namespace Zavrik
