/// The terms and conditions of the challenges, opened from the settings. Swiping between the lobby's pages waits
/// while it is open.
#pragma once

#include "app/wiring/Dependency.h"
#include "app/wiring/ITypeProvider.h"
#include "lobby/controllers/Names.h"
#include "ui/popups/GUIPopup.h"

class IPartsGestureSwitcher;
class Text;

class ChallengeTermsPopup : public GUIPopup, public IDependency, public ITypeProvider {
public:
    Ref<Text> _termsAndConditionsText;  ///< May be missing.

    using GUIPopup::ShowPopup;
    void ShowPopup() override;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void OnHidden() override;

private:
    Ref<IPartsGestureSwitcher> _partsGestureSwitcher;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;
};
