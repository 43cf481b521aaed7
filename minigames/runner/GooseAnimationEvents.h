/// Passes the events of the goose's clips on to whoever listens.
#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace Zavrik {

class GooseAnimationEvents : public Component {
public:
    Event<> OnStep;
    Event<> OnPulledAway;

    void Step() { OnStep.Invoke(); }
    void PulledAway() { OnPulledAway.Invoke(); }
};

}  // namespace Zavrik
