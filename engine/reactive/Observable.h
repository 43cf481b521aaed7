/// A stream of values, and the operators that derive one stream from another.
///
/// Subscribers are called at once and in order, and may subscribe, dispose and set from inside the call. A value
/// emitted from inside the call is delivered to everyone before the outer one goes on, except that a property tells
/// such a change after the one under way. A subscriber's error reaches whoever emitted.
#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/Lifetime.h"
#include "engine/reactive/Source.h"

/// The value of a stream that only says "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

namespace detail {
/// Calls `function` with the value, or with nothing if it takes nothing.
template <class T, class Function>
decltype(auto) CallWith(Function& function, const void* value) {
    if constexpr (std::is_invocable_v<Function&>) {
        return function();
    } else {
        return function(*static_cast<const T*>(value));
    }
}
}  // namespace detail

template <class T = Unit>
class Observable {
public:
    /// A stream that stays silent.
    Observable() : _source(std::make_shared<detail::Channel>()) {}
    explicit Observable(detail::SourcePtr source) : _source(std::move(source)) {}

    /// `onValue` takes the value or nothing.
    template <class OnValue>
    Subscription Subscribe(OnValue onValue, std::function<void()> onCompleted = {}) const {
        return detail::Subscribe(
            _source, [onValue](const void* value) mutable { detail::CallWith<T>(onValue, value); },
            std::move(onCompleted));
    }

    template <class Test>
    Observable Filter(Test test) const {
        return Chain<T>([test](const void* value, detail::Sink& out) mutable {
            if (detail::CallWith<T>(test, value)) out.Emit(value);
        });
    }

    template <class Convert>
    auto Map(Convert convert) const {
        using Mapped = std::decay_t<decltype(detail::CallWith<T>(convert, nullptr))>;
        return Chain<Mapped>([convert](const void* value, detail::Sink& out) mutable {
            const Mapped mapped = detail::CallWith<T>(convert, value);
            out.Emit(&mapped);
        });
    }

    Observable Take(int count) const { return Observable(detail::Take(_source, count)); }
    Observable Skip(int count) const { return Observable(detail::Skip(_source, count)); }
    Observable First() const { return Take(1); }
    template <class Test>
    Observable First(Test test) const {
        return Filter(std::move(test)).First();
    }
    template <class Test>
    Observable TakeWhile(Test test) const {
        return Chain<T>([test](const void* value, detail::Sink& out) mutable {
            detail::CallWith<T>(test, value) ? out.Emit(value) : out.Complete();
        });
    }
    Observable Merge(const Observable& other) const { return Observable(detail::Merge(_source, other._source)); }

    /// Each value from the second on, as (previous, current).
    Observable<std::pair<T, T>> Pairwise() const {
        return Chain<std::pair<T, T>>([last = std::optional<T>()](const void* value, detail::Sink& out) mutable {
            const T& current = *static_cast<const T*>(value);
            if (const auto previous = std::exchange(last, current)) {
                const std::pair<T, T> pair(*previous, current);
                out.Emit(&pair);
            }
        });
    }

    /// Drops a value that equals the one before it.
    Observable Changes() const {
        return Filter(
            [last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
    }

    /// `combine` of the latest value of each stream, whenever either gives one and both have given one.
    template <class U, class Combine>
    auto CombineLatest(const Observable<U>& other, Combine combine) const {
        using Combined = std::decay_t<std::invoke_result_t<Combine&, const T&, const U&>>;
        const auto attach = [left = _source, right = other._source, combine](const std::shared_ptr<detail::Sink>& out) {
            const auto latest = std::make_shared<std::pair<std::optional<T>, std::optional<U>>>();
            const auto keepIn = [&]<class V>(std::optional<V>& slot) {
                return [latest, out, combine, &slot](const void* value) {
                    slot = *static_cast<const V*>(value);
                    if (!latest->first || !latest->second) return;
                    const Combined combined = combine(*latest->first, *latest->second);
                    out->Emit(&combined);
                };
            };
            detail::Feed(left, *out, keepIn(latest->first));
            detail::Feed(right, *out, keepIn(latest->second));
        };
        return Observable<Combined>(detail::MakeSource(attach));
    }

protected:
    template <class>
    friend class Observable;

    template <class Out>
    Observable<Out> Chain(detail::Step step) const {
        return Observable<Out>(detail::Chain(_source, std::move(step)));
    }

    detail::SourcePtr _source;
};
