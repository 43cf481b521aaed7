/// Members that hold run-time state, which Instantiate must leave out of a copy.
#pragma once

#include <memory>

namespace detail {
/// True only while Instantiate assigns components to their twins.
inline bool assigningTwins = false;

/// Shared state that copies like any shared pointer, except into a twin.
template <class T>
class RunState : public std::shared_ptr<T> {
public:
    RunState() = default;
    RunState(std::shared_ptr<T> state) : std::shared_ptr<T>(std::move(state)) {}
    RunState(const RunState&) = default;
    RunState(RunState&&) = default;
    RunState& operator=(RunState&&) = default;
    RunState& operator=(const RunState& other) {
        if (!assigningTwins) std::shared_ptr<T>::operator=(other);
        return *this;
    }
};
}  // namespace detail

/// A member that a copy of its component starts afresh. It also lets a component hold things that cannot be copied:
///     Transient<std::vector<Subscription>> _watches;
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) { return *this; }
    Transient& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    T& operator*() { return _value; }
    const T& operator*() const { return _value; }
    T* operator->() { return &_value; }
    const T* operator->() const { return &_value; }

private:
    T _value{};
};
