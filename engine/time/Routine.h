/// A coroutine that runs across frames and can be stopped.
///
/// It runs once it is handed to Component::StartRoutine or RunRoutine, or is awaited by another coroutine, which then
/// stops it along with itself. It takes its parameters by value, and is never a capturing lambda.
#pragma once

#include "engine/core/Transient.h"
#include "engine/time/Waits.h"

/// Names a started routine. Dropping it changes nothing; awaiting it waits until the routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::Strand> strand) : _strand(std::move(strand)) {}

    bool IsRunning() const { return _strand && !_strand->IsDisposed(); }
    explicit operator bool() const { return IsRunning(); }
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return waiter.promise().strand->WaitFor(*_strand->outcome);
    }
    void await_resume() const {}

private:
    detail::RunState<detail::Strand> _strand;
};

class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        using PromiseBase::PromiseBase;
        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        void return_void() { strand->outcome->Settle(detail::Outcome::Status::Succeeded); }
    };

    Routine(Routine&&) = default;
    ~Routine();

    /// Gives the routine to `keep`, which ends it by disposing, and then runs it to its first wait.
    RoutineHandle Start(const std::function<void(Subscription)>& keep) &&;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return StartInside(*waiter.promise().strand);
    }
    void await_resume() { _outcome->Check(); }

private:
    explicit Routine(std::shared_ptr<detail::Strand> strand) : _strand(std::move(strand)) {}
    bool StartInside(detail::Strand& outer);

    std::shared_ptr<detail::Strand> _strand;
    std::shared_ptr<detail::Outcome> _outcome;
};

/// Starts a routine that runs, whatever is active, until it ends, is disposed or its object is destroyed.
Subscription RunRoutine(Routine routine);
