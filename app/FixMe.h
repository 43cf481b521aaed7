/// Marks a place that deserves a developer's second look. It reports nothing.
#pragma once

#include <string_view>

namespace FixMe {

inline void Log(std::string_view) {}

}  // namespace FixMe
