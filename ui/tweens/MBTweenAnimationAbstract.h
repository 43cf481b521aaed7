/// A show/hide animation: its end state is shown and its begin state hidden.
#pragma once

#include "app/wiring/ExtendedBehaviour.h"
#include "engine/reactive/Event.h"

class MBTweenAnimationAbstract : public ExtendedBehaviour {
public:
    /// Raised when a run has reached the state, also when an immediate form cuts the run short: whoever waits for
    /// the end of a run hears it, wherever the run was heading. An immediate form at rest raises nothing.
    virtual Event<>& OnEndStateSetEvent() = 0;
    virtual Event<>& OnBeginStateSetEvent() = 0;

    virtual bool IsAnimationRunning() const = 0;
    virtual void SetIsAnimationRunning(bool running) = 0;
    virtual bool IsInBeginState() const = 0;
    virtual bool IsInEndState() const = 0;

    virtual void SetEndState(float delay = 0) = 0;
    virtual void SetBeginState(float delay = 0) = 0;
    virtual void SetBeginStateImmediately() = 0;
    virtual void SetEndStateImmediately() = 0;
};
