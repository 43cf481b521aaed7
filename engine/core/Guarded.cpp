#include "engine/core/Guarded.h"

#include "engine/World.h"
#include "engine/core/Log.h"

namespace {
int callbackDepth = 0;
}

std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

namespace detail {
CallbackScope::CallbackScope() { ++callbackDepth; }

CallbackScope::~CallbackScope() {
    if (callbackDepth == 1) World::ResumeWoken();
    --callbackDepth;
}

void LogCurrentException(const Ref<const Tracked>& culprit) {
    const std::string message = MessageOf(std::current_exception());
    Log::Write(Log::Level::Error, culprit ? culprit->Describe() + ": " + message : message);
}
}  // namespace detail
