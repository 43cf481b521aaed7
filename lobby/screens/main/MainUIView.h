/// The lobby's main screen: five parts, of which one is current while the rest are parked far outside the screen.
#pragma once

#include "app/wiring/Dependency.h"
#include "app/wiring/ExtendedBehaviour.h"
#include "engine/reactive/Property.h"
#include "lobby/controllers/Names.h"
#include "lobby/screens/main/PartTypes.h"

class MainUIViewPart;

/// To go to a part, ask the tab bar or the parts switcher: they also move it into sight.
class MainUIView : public ExtendedBehaviour, public IDependency, public ITypeProvider {
public:
    /// Empty until the tab bar has been initialised.
    const Property<Ref<MainUIViewPart>>& CurrentPart() const { return _currentPart; }
    Ref<MainUIViewPart> GetActivePart() const { return _currentPart.Value(); }
    /// `Count` while there is no current part.
    PartTypes ActivePartType() const;
    Ref<MainUIViewPart> GetUIPart(PartTypes type) const;

    /// `openType` tells analytics what caused the switch.
    void SetInitialPart(PartTypes type, const std::string& openType);
    void SetActivePart(PartTypes type, const std::string& openType);
    void SetDisabledPart(PartTypes type);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void Park(MainUIViewPart& part) const;

    std::vector<Ref<MainUIViewPart>> _uiParts;
    Property<Ref<MainUIViewPart>> _currentPart;
    Vec2 _disabledPosition{0};
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
};
