/// Something that happens to a component, such as a click, with two kinds of listener.
///
/// Listeners are a scene's wiring: they stay for good and are copied by Instantiate, so they capture Refs and never
/// `this`. Subscribers are run-time code: they end with their Subscription and are not copied.
#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }

    /// Calls `method` on `target` for as long as that exists. The method takes the event's arguments or none.
    template <class Target, class Method>
    void AddListener(Target&& target, Method method) {
        AddListener([ref = Ref(target), method](Args... args) {
            if (!ref) return;
            if constexpr (std::is_invocable_v<Method, decltype(*ref), Args...>) {
                std::invoke(method, *ref, args...);
            } else {
                std::invoke(method, *ref);
            }
        });
    }
    void RemoveAllListeners() { _listeners.clear(); }

    Subscription Subscribe(Listener subscriber) const {
        return _calls.Subscribe([subscriber](const Call* call) { std::apply(subscriber, *call); });
    }

    void Invoke(Args... args) const {
        for (const Listener& listener : std::vector(_listeners)) listener(args...);
        const Call call(args...);
        _calls.Emit(&call);
    }

private:
    using Call = std::tuple<Args&...>;

    std::vector<Listener> _listeners;
    Subject<const Call*> _calls;
};
