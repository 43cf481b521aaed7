/// The order in which a dictionary would list texts.
#pragma once

#include <string_view>

/// Negative, zero or positive, as `a` comes before, with or after `b`. Letter case only breaks ties.
int CompareAlphabetically(std::string_view a, std::string_view b);
