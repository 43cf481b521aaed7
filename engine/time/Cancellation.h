/// A request to give up, which one party makes and others watch.
#pragma once

#include <functional>

#include "engine/core/Guarded.h"
#include "engine/core/Subscription.h"

/// The watching end. A default one is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const;
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled();
    }
    /// Calls `action` on cancellation, or at once if that has happened.
    Subscription OnCancel(std::function<void()> action) const;

private:
    friend class CancellationSource;
    struct State;
    detail::RunState<State> _state;
};

class CancellationSource {
public:
    CancellationSource();
    void Cancel();
    bool IsCancelled() const { return _token.IsCancelled(); }
    CancellationToken Token() const { return _token; }

private:
    CancellationToken _token;
};
