#include "engine/core/Application.h"

#include "Version.h"
#include "engine/World.h"

Application& Application::Current() { return World::Use<Application>(); }

const char* Application::Version() { return ProjectVersion; }
