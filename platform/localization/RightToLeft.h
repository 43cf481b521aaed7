/// Prepares Arabic, Hebrew and the like for labels, which paint one letter after another from the left.
#pragma once

#include <string>
#include <string_view>

namespace RightToLeft {

bool IsRightToLeft(const std::string& languageCode);

/// Joins Arabic letters and puts each line in visual order. Numbers and Latin words keep their direction.
std::string FixForDisplay(std::string_view text);

}  // namespace RightToLeft
