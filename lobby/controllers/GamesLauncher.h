/// Reports the installation, the first time that a scene with it is opened on this device.
#pragma once

#include "app/wiring/Dependency.h"

class GamesLauncher : public Component, public IDependency {
public:
    static constexpr auto FirstLaunchKey = "first_launch";
    /// A player whose account is younger than this came with the installation.
    static constexpr int NEW_PLAYER_MINUTES_THRESHOLD = 2;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};
