/// An observable value. A new subscriber gets the present value at once. A copy has the value but no subscribers.
#pragma once

#include <concepts>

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
        State().value = value;
        State().Emit(&value);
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
            const T present = value;
            sink->Emit(&present);
        }
        T value;
    };

    Cell& State() const { return static_cast<Cell&>(*this->_source); }
};
