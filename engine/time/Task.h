/// An asynchronous operation with a result, and the promise that completes one by hand.
///
/// A task starts at once and takes its parameters by value. It belongs to the Tracked object whose member function it
/// is: it runs on when its handle is dropped, and is cancelled when that object goes. Awaiting it gives its result or
/// throws its error, or Cancelled. An error that nobody awaits is logged. Never write one as a capturing lambda.
#pragma once

#include <optional>

#include "engine/core/Transient.h"
#include "engine/time/Waits.h"

namespace detail {
template <class T>
struct Result : Outcome {
    void Succeed(T result) {
        if (status != Status::Pending) return;
        value.emplace(std::move(result));
        Settle(Status::Succeeded);
    }
    std::optional<T> value;
};
template <>
struct Result<void> : Outcome {
    void Succeed() { Settle(Status::Succeeded); }
};

template <class T>
struct TaskReturn : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<Result<T>&>(*strand->outcome).Succeed(std::move(value)); }
};
template <>
struct TaskReturn<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() { strand->outcome->Settle(Outcome::Status::Succeeded); }
};

/// Hands a new task to the scheduler, which runs it to its first wait before the caller gets the handle.
struct StartAtOnce : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) {
        const auto started = std::move(strand);
        started->Start();
    }
    std::shared_ptr<Strand> strand;
};
}  // namespace detail

template <class T = void>
class Task {
    using Status = detail::Outcome::Status;

public:
    struct promise_type : detail::TaskReturn<T> {
        using detail::TaskReturn<T>::TaskReturn;
        Task get_return_object() {
            auto result = std::make_shared<detail::Result<T>>();
            unstarted = std::make_shared<detail::Strand>(std::coroutine_handle<promise_type>::from_promise(*this),
                                                         result, this->owner);
            this->strand = unstarted.get();
            return Task(std::move(result));
        }
        detail::StartAtOnce initial_suspend() { return {{}, std::move(unstarted)}; }

        std::shared_ptr<detail::Strand> unstarted;
    };

    /// No task: neither pending nor done. Awaiting it throws Cancelled.
    Task() = default;
    explicit Task(std::shared_ptr<detail::Result<T>> result) : _result(std::move(result)) {}

    bool IsPending() const { return Is(Status::Pending); }
    bool IsDone() const { return _result && !IsPending(); }
    bool Succeeded() const { return Is(Status::Succeeded); }
    bool Failed() const { return Is(Status::Failed); }
    bool WasCancelled() const { return Is(Status::Cancelled); }

    /// What awaiting a finished task gives or throws.
    T Result() const {
        if (!_result) throw Cancelled();
        _result->Check();
        if constexpr (!std::is_void_v<T>) return *_result->value;
    }

    /// Holds the result itself, as the awaited handle may be a member that is replaced meanwhile.
    struct Awaiter {
        bool await_ready() const { return !task._result; }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> waiter) const {
            return waiter.promise().strand->WaitFor(*task._result);
        }
        T await_resume() const { return task.Result(); }
        Task task;
    };
    Awaiter operator co_await() const { return {*this}; }

private:
    bool Is(Status status) const { return _result && _result->status == status; }

    detail::RunState<detail::Result<T>> _result;
};

/// Copies share one task. The first completion counts, and dropping the last copy cancels a pending task.
/// The waiter resumes after the present callback has returned.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(_keeper->result); }
    bool IsPending() const { return GetTask().IsPending(); }

    void SetResult() const
        requires std::is_void_v<T>
    {
        _keeper->result->Succeed();
    }
    template <class Value = T>
    void SetResult(Value&& value) const {
        _keeper->result->Succeed(std::forward<Value>(value));
    }
    void SetError(std::exception_ptr error) const { _keeper->result->Fail(std::move(error)); }
    void Cancel() const { _keeper->result->Settle(detail::Outcome::Status::Cancelled); }

private:
    struct Keeper {
        ~Keeper() { result->Settle(detail::Outcome::Status::Cancelled); }
        std::shared_ptr<detail::Result<T>> result = std::make_shared<detail::Result<T>>();
    };
    detail::RunState<Keeper> _keeper{std::make_shared<Keeper>()};
};
