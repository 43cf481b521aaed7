#include "minigames/runner/FloorConveyor.h"

#include "ui/tweens/SmallAnimators.h"

namespace Zavrik {

void FloorConveyor::OnStart() {
    if (_texScrollObj) _texScrollObj->_speedY = _speed;
}

}  // namespace Zavrik
