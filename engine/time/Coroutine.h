/// The machinery that routines and tasks share. Game code includes Routine.h or Task.h instead.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Subscription.h"

namespace detail {
class Strand;

/// How a coroutine or a promise ended, and who waits to hear it.
class Outcome {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    /// Logs an error that nobody has seen.
    virtual ~Outcome();

    /// Only the first call counts.
    void Settle(Status status);
    void Fail(std::exception_ptr error, std::string origin = {});
    void AddWaiter(Strand& waiter);
    /// Throws the error, or Cancelled, unless it succeeded.
    void Check();
    void LogUnseenError();

    Status status = Status::Pending;

private:
    std::exception_ptr _error;
    std::string _origin;
    bool _seen = false;
    std::vector<std::weak_ptr<Strand>> _waiters;
};

enum class WaitPhase { Frame, PhysicsStep, EndOfFrame };

/// A wait that the scheduler tests once in each pass of its phase.
class Wait {
public:
    explicit Wait(WaitPhase phase = WaitPhase::Frame) : phase(phase) {}
    virtual ~Wait() = default;
    virtual bool IsOver() { return true; }

    bool await_ready() { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return Begin(*waiter.promise().strand);
    }
    void await_resume();

    const WaitPhase phase;
    /// What IsOver threw, on its way to the waiter.
    std::exception_ptr error;

protected:
    /// Whether the wait may be over without a frame passing.
    virtual bool MayEndAtOnce() const { return false; }

private:
    bool Begin(Strand& waiter);
};

/// One running coroutine. Disposing it stops it: at once if it is waiting, else at its next wait.
class Strand : public Disposal, public std::enable_shared_from_this<Strand> {
public:
    Strand(std::coroutine_handle<> frame, std::shared_ptr<Outcome> outcome, const Tracked* owner);
    ~Strand() override;

    void Start();
    void Resume();
    void ResumeIfWaitIsOver();
    /// Records the exception in flight as the outcome.
    void CatchException();
    /// Whether the coroutine must suspend to wait for `other`.
    bool WaitFor(Outcome& other);

    /// Dropped when the coroutine ends, so that an error no handle can reach is logged then.
    std::shared_ptr<Outcome> outcome;
    Wait* wait = nullptr;
    int64_t waitBeganInFrame = 0;

private:
    void OnDispose() override;
    void End();

    std::coroutine_handle<> _frame;
    Ref<const Tracked> _owner;
    bool _owned;
    bool _running = false;
};

/// A member function's coroutine belongs to its object, which the compiler passes first.
struct PromiseBase {
    PromiseBase() = default;
    template <class First, class... Rest>
    PromiseBase(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Tracked*>) owner = &first;
    }

    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { strand->CatchException(); }

    const Tracked* owner = nullptr;
    Strand* strand = nullptr;
};
}  // namespace detail
