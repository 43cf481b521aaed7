/*
 * Runs coroutines as strands, which suspend on a Wait or on another Outcome, and records how each
 * one ended. A wait registers itself with its strand, and testing it later resumes the coroutine.
 * Stopping a strand while its frame runs is put off until control returns, because a running frame
 * must not be destroyed.
 */
#include "engine/time/Coroutine.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace detail {
Outcome::~Outcome() { LogUnseenError(); }

void Outcome::Settle(Status result) {
    if (status != Status::Pending) return;
    status = result;
    Scheduler* scheduler = World::Find<Scheduler>();
    // The list is emptied first, so that changes to it cannot disturb the loop. Without a
    // scheduler the waiters are dropped.
    for (auto& waiter : std::exchange(_waiters, {})) {
        if (scheduler) scheduler->Wake(std::move(waiter));
    }
}

void Outcome::Fail(std::exception_ptr error, std::string origin) {
    if (status != Status::Pending) return;
    // Stored before settling, so that whoever is woken finds the error.
    _error = std::move(error);
    _origin = std::move(origin);
    Settle(Status::Failed);
}

void Outcome::AddWaiter(Strand& waiter) { _waiters.push_back(waiter.weak_from_this()); }

void Outcome::Check() {
    _seen = true;
    if (status == Status::Failed) std::rethrow_exception(_error);
    if (status == Status::Cancelled) throw Cancelled();
    if (status == Status::Pending) throw std::logic_error("the task has not finished");
}

void Outcome::LogUnseenError() {
    // Marks the error as seen, so it is logged once at most.
    if (!_error || std::exchange(_seen, true)) return;
    Log::Error("{}: {}", _origin.empty() ? "task" : _origin, MessageOf(_error));
}

// True keeps the coroutine suspended. The test itself may dispose the strand, which must then not
// run on.
bool Wait::Begin(Strand& waiter) {
    if (waiter.IsDisposed()) return true;
    if (MayEndAtOnce() && IsOver()) return waiter.IsDisposed();
    waiter.wait = this;
    waiter.waitBeganInFrame = Time::FrameCount();
    return true;
}

void Wait::await_resume() {
    if (error) std::rethrow_exception(error);
}

Strand::Strand(std::coroutine_handle<> frame, std::shared_ptr<Outcome> outcome, const Tracked* owner)
    : outcome(std::move(outcome)), _frame(frame), _owner(owner), _owned(owner != nullptr) {}

Strand::~Strand() { End(); }

void Strand::Start() {
    const auto self = shared_from_this();
    // The owner died before the start, so the body never runs.
    if (_owned && !_owner) return Dispose();
    if (_owner) _owner->Own(Subscription(self));
    World::Use<Scheduler>().Add(self);
    Resume();
}

void Strand::Resume() {
    if (IsDisposed() || _running) return;
    // The coroutine may drop the last other reference to its strand.
    const auto self = shared_from_this();
    const CallbackScope scope;
    wait = nullptr;
    _running = true;
    _frame.resume();
    _running = false;
    if (_frame.done()) Dispose();
    if (IsDisposed()) End();
}

void Strand::ResumeIfWaitIsOver() {
    const CallbackScope scope;
    bool over = true;
    _running = true;  // The test is game code in the coroutine's own frame, and may stop it.
    try {
        over = wait->IsOver();
    } catch (...) {
        // `over` is still true, so the coroutine resumes and await_resume rethrows the error
        // there.
        wait->error = std::current_exception();
    }
    _running = false;
    if (IsDisposed()) return End();
    if (over) Resume();
}

void Strand::CatchException() {
    try {
        throw;
    } catch (const Cancelled&) {
        outcome->Settle(Outcome::Status::Cancelled);
    } catch (...) {
        outcome->Fail(std::current_exception(), _owner ? _owner->Describe() : "");
    }
}

bool Strand::WaitFor(Outcome& other) {
    if (IsDisposed()) return true;
    if (other.status != Outcome::Status::Pending) return false;
    other.AddWaiter(*this);
    return true;
}

void Strand::OnDispose() {
    if (!_running) End();
}

// May run repeatedly, since members are cleared before use. Settling as cancelled has no effect on
// an outcome that is already settled.
void Strand::End() {
    wait = nullptr;
    if (const auto ended = std::exchange(outcome, nullptr)) ended->Settle(Outcome::Status::Cancelled);
    if (const auto frame = std::exchange(_frame, nullptr)) frame.destroy();
}
}  // namespace detail
