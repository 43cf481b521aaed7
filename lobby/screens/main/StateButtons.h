/// Buttons that lead to one of the lobby's parts, or to none yet.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/controllers/Names.h"
#include "lobby/screens/main/PartTypes.h"

class Button;
class SwitchMainViewStatesBar;

class SetMainViewUIStateBehaviour : public Component, public IDependency {
public:
    Ref<Button> _button;
    PartTypes _partType = PartTypes::Shop;
    std::string _analyticsEventName;  ///< Empty for none.
    std::string _partOpenType = "counter";

    void OnButtonClick();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<SwitchMainViewStatesBar> _switchMainViewStatesBar;
    Ref<Audio::SoundManager> _soundManager;
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
};

/// Announces a feature as coming soon.
class MainViewButton : public Component {
public:
    void OnClick();
};
