/// Watches for the gold prizes of won challenges, and congratulates the winner of each with its own popup.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/controllers/Names.h"

class UIManager;

class ChallengeView : public Component, public IDependency {
public:
    /// From then on, each waiting prize and each that arrives asks the popup stack for a winner's popup. The stack
    /// turns a request down while it is busy with another.
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<Lobby::Controller::ChallengesController> _challengesController;
    Ref<UIManager> _uiManager;
};
