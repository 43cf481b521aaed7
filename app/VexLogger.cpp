/*
 * Joins topic, message and the object concerned into one line for the engine's log. The public
 * functions differ in level, and those without a topic pass an empty one to their longer overload.
 * LogToRemote stays silent until InitializeWithUser has named a user to be logged.
 */
#include "app/VexLogger.h"

#include <optional>

#include "engine/core/ClassWide.h"
#include "engine/core/Tracked.h"

namespace VexLogger {
namespace {

ClassWide<std::optional<int>> loggedUser;

void Write(Level level, std::string_view topic, std::string_view message, const Tracked* context) {
    // Topic "Shop" and message "no price" give "[Shop] no price"; an empty topic drops the
    // brackets too.
    std::string line = topic.empty() ? std::string(message) : fmt::format("[{}] {}", topic, message);
    if (context) line += fmt::format(" ({})", context->Describe());
    ::Log::Write(level, line);
}

}  // namespace

void InitializeWithUser(int userId, bool logThisUser) {
    // Each call replaces the earlier choice, so false also silences a user set before.
    loggedUser = logThisUser ? std::optional(userId) : std::nullopt;
}

void LogToRemote(Level level, std::string_view topic, std::string_view message) {
    if (const std::optional<int> user = *loggedUser)
        Write(level, topic, fmt::format("user {}: {}", *user, message), nullptr);
}

// Three arguments select the overload with a topic, so this does not call itself.
void Log(std::string_view message, const Tracked* context) { Log("", message, context); }

void Log(std::string_view topic, std::string_view message, const Tracked* context) {
    Write(Level::Debug, topic, message, context);
}

void LogWarning(std::string_view message, const Tracked* context) { LogWarning("", message, context); }

void LogWarning(std::string_view topic, std::string_view message, const Tracked* context) {
    Write(Level::Warning, topic, message, context);
}

void LogError(std::string_view message, const Tracked* context) { LogError("", message, context); }

void LogError(std::string_view topic, std::string_view message, const Tracked* context) {
    Write(Level::Error, topic, message, context);
}

void LogSuccess(std::string_view message, const Tracked* context) { LogSuccess("", message, context); }

void LogSuccess(std::string_view topic, std::string_view message, const Tracked* context) {
    // Success has no level of its own here and is written as Info.
    Write(Level::Info, topic, message, context);
}

}  // namespace VexLogger
