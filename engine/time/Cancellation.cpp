/*
 * Lets a source and its tokens share one flag and one signal, which fires at most once.
 */
#include "engine/time/Cancellation.h"

#include "engine/reactive/Subject.h"

struct CancellationToken::State {
    bool cancelled = false;
    Subject<> cancelling;
};

bool CancellationToken::IsCancelled() const { return _state && _state->cancelled; }

Subscription CancellationToken::OnCancel(std::function<void()> action) const {
    if (IsCancelled()) action();
    return _state && !IsCancelled() ? _state->cancelling.Subscribe(std::move(action)) : Subscription();
}

CancellationSource::CancellationSource() { _token._state = std::make_shared<CancellationToken::State>(); }

void CancellationSource::Cancel() {
    // Keeps the state alive if a callback destroys this source.
    const std::shared_ptr<CancellationToken::State> state = _token._state;
    // The flag is set before the signal, so callbacks already see the cancellation.
    if (!std::exchange(state->cancelled, true)) state->cancelling.Emit();
}
