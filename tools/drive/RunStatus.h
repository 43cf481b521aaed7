/// How the scene's run stands.
#pragma once

#include <optional>
#include <string>

struct RunStatus {
    std::string state;
    int score = 0;
    int attempts = 0;

    /// Nothing in a scene without a run controller.
    static std::optional<RunStatus> Now();
};
