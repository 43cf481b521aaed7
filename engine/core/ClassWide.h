/// A static variable that starts afresh in every World.
///
///     static inline ClassWide<Ref<GameCamera>> instance;    instance = this;    instance->Shake();
///     static inline ClassWide<bool> firstLaunch{true};      if (*firstLaunch) ...
#pragma once

#include <functional>
#include <optional>

#include "engine/World.h"

template <class T>
class ClassWide {
public:
    ClassWide() = default;
    explicit ClassWide(T initial) : _initialise([initial](T& value) { value = initial; }) {}
    ClassWide(const ClassWide&) = delete;

    T& operator*() {
        if (!_value) {
            World::Current().AtEnd([this] { _value.reset(); });
            _value.emplace();
            if (_initialise) _initialise(*_value);
        }
        return *_value;
    }
    /// Reaches through a value that is itself a pointer.
    decltype(auto) operator->() {
        if constexpr (requires(T& value) { value.operator->(); }) {
            return **this;
        } else {
            return &**this;
        }
    }
    ClassWide& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    std::optional<T> _value;
    std::function<void(T&)> _initialise;
};
