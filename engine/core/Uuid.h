/// Random identifiers.
#pragma once

#include <string>

/// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12. Like the game's random numbers they follow from
/// the world's seed, but they leave that stream alone. Not for secrets.
std::string NewUuid();
