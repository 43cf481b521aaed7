/// What a language's own speakers call it.
#pragma once

#include <string>

/// With its country, as in a menu: "es-ES" gives "Español (España)".
std::string NativeName(const std::string& languageCode);
