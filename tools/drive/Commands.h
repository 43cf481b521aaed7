/// The driver's line protocol.
#pragma once

#include <string>

#include "tools/drive/Driver.h"

/// Carries out one command and gives the report after it, with "error" added if the command failed.
Json RunCommand(Driver& driver, const std::string& line);
