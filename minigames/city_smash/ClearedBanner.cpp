#include "minigames/city_smash/ClearedBanner.h"

#include "minigames/city_smash/GameManager.h"
#include "ui/tweens/MBTweenAnimation.h"

namespace CitySmash {

void ClearedBanner::OnStart() {
    if (showAnimation) showAnimation->SetBeginStateImmediately();
}

void ClearedBanner::OnFrame() {
    // Between a cleared block and the next the run is in transition; a lost run never is.
    const bool isClearing = run && run->IsInTransition();
    if (isClearing == *_isShown || !showAnimation) return;
    _isShown = isClearing;
    if (isClearing) {
        showAnimation->SetEndState();
    } else {
        showAnimation->SetBeginState();
    }
}

}  // namespace CitySmash
