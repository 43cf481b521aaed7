/*
 * Builds the object name from the demangled type: Lobby::Shop becomes "(singleton) Lobby.Shop".
 */
#include "app/wiring/Singleton.h"

#include <boost/core/demangle.hpp>

#include "engine/core/Strings.h"

std::string SingletonObjectName(const std::type_info& type) {
    return "(singleton) " + Strings::Replace(boost::core::demangle(type.name()), "::", ".");
}
