/// Calls a handler that may be unset.
#pragma once

/// The handler is copied, so it may destroy the object that holds it.
template <class Handler, class... Args>
void CallHandler(Handler handler, const Args&... args) {
    if (handler) handler(args...);
}
