/// A show/hide animation: its end state is shown and its begin state hidden.
#pragma once

#include "app/wiring/ExtendedBehaviour.h"
#include "engine/reactive/Event.h"

class MBTweenAnimationAbstract : public ExtendedBehaviour {
public:
    /// Raised when a run has reached the state. The immediate forms raise nothing.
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
