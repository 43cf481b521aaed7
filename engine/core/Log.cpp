#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace Log {
namespace {
struct State {
    std::recursive_mutex mutex;
    spdlog::logger logger{"zavrik", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Level printLevel = Level::Warning;
    std::function<void(Level, std::string_view)> listener;

    State() {
        logger.set_level(spdlog::level::debug);
        logger.set_pattern("[%T %l] %v");
    }
};

State& Shared() {
    static State state;
    return state;
}
}  // namespace

void Write(Level level, std::string_view line) {
    using namespace spdlog::level;
    constexpr level_enum levels[] = {debug, info, warn, err};
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    if (level >= state.printLevel) state.logger.log(levels[static_cast<int>(level)], line);
    if (state.listener) state.listener(level, line);
}

void SetPrintLevel(Level level) {
    const std::scoped_lock lock(Shared().mutex);
    Shared().printLevel = level;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(Shared().mutex);
    Shared().listener = std::move(listener);
}
}  // namespace Log
