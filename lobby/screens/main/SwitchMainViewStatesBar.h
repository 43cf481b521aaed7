/// The tab bar: chooses the lobby's first part, shows which one is current, and opens the others.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/screens/main/PartTypes.h"

class Animator;
class MainUIViewPartsSwitcher;

class SwitchMainViewStatesBar : public Component, public IDependency, public ITypeProvider {
public:
    /// A result popup hands it to the lobby's container.
    struct DIParams : Tracked {
        PartTypes InitialPart = PartTypes::Game;
    };

    /// The animator's integer for the current part. What the scene sets it to is where a fresh lobby opens.
    static constexpr auto ActiveParameter = "Active";

    Ref<Animator> _animator;

    /// A tap on a tab.
    void SetState(int partIndex);
    /// Like a swipe, it does nothing while the gestures are locked.
    void SetState(PartTypes type, const std::string& openType);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<MainUIViewPartsSwitcher> _partsSwitcher;
};
