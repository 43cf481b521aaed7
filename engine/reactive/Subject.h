/// A stream that its owner emits into. A copy starts without subscribers.
#pragma once

#include "engine/reactive/Observable.h"

template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() = default;
    Subject(const Subject&) : Subject() {}
    Subject& operator=(const Subject&) { return *this; }

    void Emit(const T& value = {}) const { Subscribers().Emit(&value); }
    /// Ends every subscription, present and future.
    void Complete() const { Subscribers().Complete(); }
    void Dispose() const { Complete(); }

private:
    detail::Channel& Subscribers() const { return static_cast<detail::Channel&>(*this->_source); }
};
