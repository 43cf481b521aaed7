/// The text that an analytics parameter has for a value.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Strings.h"
#include "engine/time/DateTime.h"

namespace Analytics {

/// "00:05:07", with days and a fraction when it has them: "1.01:01:01.5000000".
std::string ParameterText(TimeSpan span);
/// "12/18/2026 02:52:33".
std::string ParameterText(DateTime time);
/// "null".
std::string ParameterText(std::nullopt_t);

/// Texts, numbers, flags and described enumerations.
template <class T>
    requires requires(const T& value) { Strings::ToText(value); }
std::string ParameterText(const T& value) {
    return Strings::ToText(value);
}

template <class T>
std::string ParameterText(const std::optional<T>& value) {
    return value ? ParameterText(*value) : ParameterText(std::nullopt);
}

}  // namespace Analytics
