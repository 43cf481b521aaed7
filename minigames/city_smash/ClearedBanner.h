/// Tells the player that the block is cleared, for as long as the next one takes to come.
#pragma once

#include "engine/core/Transient.h"
#include "engine/scene/Component.h"

class MBTweenAnimation;

namespace CitySmash {

class GameManager;

class ClearedBanner : public Component {
public:
    Ref<GameManager> run;
    Ref<MBTweenAnimation> showAnimation;

    void OnStart() override;
    void OnFrame() override;

private:
    Transient<bool> _isShown;
};

}  // namespace CitySmash
