# The project's version, for engine/core/Application.cpp.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/Version.h
     CONTENT "#pragma once\ninline constexpr auto ProjectVersion = \"${PROJECT_VERSION}\";\n")
