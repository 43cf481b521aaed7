/// Watches for the gold prizes of won challenges, and congratulates the winner of each with its own popup.
#pragma once

#include <deque>

#include "app/wiring/Dependency.h"
#include "lobby/controllers/Names.h"

class UIManager;

class ChallengeView : public Component, public IDependency {
public:
    /// From then on, each waiting prize and each that arrives gets a winner's popup, one prize after another.
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    /// Keeps the prize of this challenge for its turn, unless it waits already.
    void Wait(const Ref<Lobby::Controller::ChallengeController>& controller);
    /// Opens the popup of the first waiting prize once the one before has left the stack and the stack takes
    /// requests, since it turns one down while it is busy. Checks every frame until no prize is left.
    void AnnounceNext();
    bool IsWinnerShown() const;

    Ref<Lobby::Controller::ChallengesController> _challengesController;
    Ref<UIManager> _uiManager;
    Transient<Lifetime> _lifetime;
    Transient<std::deque<Ref<Lobby::Controller::ChallengeController>>> _waiting;
    Transient<Subscription> _announcing;
};
