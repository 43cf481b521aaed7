/// The game's log. An error line means a defect: tests and playthroughs fail on one they did not expect.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Log {
enum class Level { Debug, Info, Warning, Error };

/// Safe on any thread.
void Write(Level level, std::string_view line);
/// Lines below `level` are not printed. A listener still hears them.
void SetPrintLevel(Level level);
/// Replaces the one listener; an empty function removes it.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
}  // namespace Log
