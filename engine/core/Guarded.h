/// The boundary at which the engine calls game code.
#pragma once

#include <exception>
#include <string>

#include "engine/core/Ref.h"

/// Thrown into whoever waits for something that will never finish. It is not an error, and is never logged.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

/// The message of a caught exception.
std::string MessageOf(std::exception_ptr error);

namespace detail {
/// Marks game code as running. Leaving the outermost scope resumes the waiters of what completed meanwhile.
class CallbackScope {
public:
    CallbackScope();
    ~CallbackScope();
};

void LogCurrentException(const Ref<const Tracked>& culprit);
}  // namespace detail

/// Runs a callback for the engine: an error is logged under the culprit's name, and the frame goes on.
template <class Callback>
void Guarded(const Ref<const Tracked>& culprit, Callback&& callback) {
    const detail::CallbackScope scope;
    try {
        callback();
    } catch (const Cancelled&) {
    } catch (...) {
        detail::LogCurrentException(culprit);
    }
}
