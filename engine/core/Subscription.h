/// Something running that ends when this is disposed, replaced or dropped.
///
/// Keep it in a member, or hand it on: `.AddTo(lifetime)`, `.AddTo(*this)`. A copied component starts without it.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Transient.h"

class Lifetime;
class Tracked;

namespace detail {
class Disposal {
public:
    virtual ~Disposal() = default;
    void Dispose() {
        if (!std::exchange(_disposed, true)) OnDispose();
    }
    bool IsDisposed() const { return _disposed; }

protected:
    virtual void OnDispose() = 0;

private:
    bool _disposed = false;
};
}  // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Disposal> disposal) : _disposal(std::move(disposal)) {}
    /// Runs `action` when it ends.
    explicit Subscription(std::function<void()> action);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    /// Only for Instantiate, where it does nothing.
    Subscription& operator=(const Subscription&);
    ~Subscription() { Dispose(); }

    /// An error in ending it is logged, not thrown.
    void Dispose() noexcept;
    /// False once disposed, or once the stream has completed.
    bool IsActive() const { return _disposal && !_disposal->IsDisposed(); }
    explicit operator bool() const { return IsActive(); }

    void AddTo(const Lifetime& lifetime) &&;
    /// Ends it when the object, component or service goes.
    void AddTo(const Tracked& owner) &&;
    /// For a member that the group must end too: `_watch = stream.Subscribe(...).AlsoEndWith(lifetime);`
    Subscription AlsoEndWith(const Lifetime& lifetime) &&;

private:
    std::shared_ptr<detail::Disposal> _disposal;
};
