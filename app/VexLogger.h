/// A log by topic for development builds. Call it through the macro,
///
///     VEX_LOG(LogWarning("Shop", fmt::format("no price for {}", item)));
///
/// so that a build with neither Vex_DEV nor Vex_LOG defined does not even work out the arguments.
#pragma once

#include <string_view>

#include "engine/core/Log.h"

class Tracked;

#if defined(Vex_DEV) || defined(Vex_LOG)
#define VEX_LOG(...) VexLogger::__VA_ARGS__
#else
#define VEX_LOG(...) static_cast<void>(sizeof(decltype(VexLogger::__VA_ARGS__)*))
#endif

namespace VexLogger {

using Level = ::Log::Level;

/// Names the user in the lines of LogToRemote, which are written only for a user who is to be logged.
void InitializeWithUser(int userId, bool logThisUser);
/// There is no remote collector: the line goes to the local log.
void LogToRemote(Level level, std::string_view topic, std::string_view message);

void Log(std::string_view message, const Tracked* context = nullptr);
void Log(std::string_view topic, std::string_view message, const Tracked* context = nullptr);
void LogWarning(std::string_view message, const Tracked* context = nullptr);
void LogWarning(std::string_view topic, std::string_view message, const Tracked* context = nullptr);
void LogError(std::string_view message, const Tracked* context = nullptr);
void LogError(std::string_view topic, std::string_view message, const Tracked* context = nullptr);
void LogSuccess(std::string_view message, const Tracked* context = nullptr);
void LogSuccess(std::string_view topic, std::string_view message, const Tracked* context = nullptr);

}  // namespace VexLogger
