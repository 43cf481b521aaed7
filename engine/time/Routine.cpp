/*
 * Creates, nests and stops coroutines through the strand behind each Routine. The Routine owns its
 * strand until Start passes it on to a Subscription and a RoutineHandle, while an awaited one
 * keeps it.
 */
#include "engine/time/Routine.h"

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<detail::Strand> strand = _strand) strand->Dispose();
}

Routine Routine::promise_type::get_return_object() {
    auto made = std::make_shared<detail::Strand>(std::coroutine_handle<promise_type>::from_promise(*this),
                                                 std::make_shared<detail::Outcome>(), owner);
    strand = made.get();
    return Routine(std::move(made));
}

Routine::~Routine() {
    if (_strand) _strand->Dispose();
}

RoutineHandle Routine::Start(const std::function<void(Subscription)>& keep) && {
    const auto strand = std::move(_strand);
    // Handed over before the first step, so that whatever this step runs can already stop the
    // routine.
    keep(Subscription(strand));
    strand->Start();
    return RoutineHandle(strand);
}

bool Routine::StartInside(detail::Strand& outer) {
    // True leaves the stopped outer coroutine suspended, and the inner one is not started.
    if (outer.IsDisposed()) return true;
    _outcome = _strand->outcome;
    _strand->Start();
    return outer.WaitFor(*_outcome);
}

Subscription RunRoutine(Routine routine) {
    Subscription running;
    std::move(routine).Start([&running](Subscription subscription) { running = std::move(subscription); });
    return running;
}
