/// An observable value. A new subscriber gets the present value at once. A copy has the value but no subscribers.
///
/// A change made while a change is being told, by a subscriber or anyone it calls, takes effect at once but is told,
/// to everyone, after the change under way: so each subscriber hears the changes in the order they were made, and
/// what it heard last is the value. One that joins meanwhile gets the change under way, as the others have, and then
/// the changes still to be told. A subscriber's error ends the telling and reaches whoever made the change that began
/// it, and changes not yet told stay untold.
#pragma once

#include <concepts>
#include <vector>

#include "engine/core/ScopeExit.h"
#include "engine/reactive/Observable.h"

template <class T>
class Property : public Observable<T> {
public:
    Property() : Property(T{}) {}
    Property(T value) : Observable<T>(std::make_shared<Cell>(std::move(value))) {}
    Property(const Property& other) : Property(other.Value()) {}
    Property& operator=(const Property& other) {
        if (detail::assigningTwins) {
            State().value = other.Value();
        } else {
            Set(other.Value());
        }
        return *this;
    }

    const T& Value() const { return State().value; }

    /// Notifies unless the value is equal to the present one.
    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == Value()) return;
        }
        SetAndNotify(std::move(value));
    }
    void SetAndNotify(T value) {
        Cell& cell = State();
        cell.value = value;
        cell.Tell(std::move(value));
    }

    /// From now on this and `other` are one property. This one's earlier subscribers hear nothing more.
    void ShareWith(const Property& other) { this->_source = other._source; }

    /// The value can still be read and set, but nobody is notified again.
    void Dispose() { State().Complete(); }

private:
    struct Cell : detail::Channel {
        explicit Cell(T initial) : value(std::move(initial)) {}
        void Attach(const std::shared_ptr<detail::Sink>& sink) override {
            Channel::Attach(sink);
            const T present = underWay ? *underWay : value;
            sink->Emit(&present);
        }
        void Tell(T change) {
            if (telling) return untold.push_back(std::move(change));
            const auto self = shared_from_this();  // A subscriber may drop the property.
            telling = true;
            underWay = &change;
            const ScopeExit done([this] {
                telling = false;
                underWay = nullptr;
                untold = {};
            });
            Emit(&change);
            for (size_t next = 0; next < untold.size(); ++next) {
                change = std::move(untold[next]);
                Emit(&change);
            }
        }

        T value;
        bool telling = false;
        const T* underWay = nullptr;  ///< The change being told, which a subscriber that joins hears first.
        std::vector<T> untold;        ///< Empty, it holds no memory: every property has one, and few ever fill it.
    };

    Cell& State() const { return static_cast<Cell&>(*this->_source); }
};
