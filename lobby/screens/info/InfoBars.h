/// The banners of the Game page. The carousel passes a tap on to the one that it shows.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/controllers/Names.h"

class MainUIViewPartsSwitcher;
class PartsGestureSwitcher;

class BaseInfoBar : public Component, public IDependency {
public:
    virtual void ProcessClick() = 0;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
    Ref<PartsGestureSwitcher> _partsGestureSwitcher;
    Ref<Audio::SoundManager> _soundManager;
};

/// Leads to the shop.
class StoreInfoBar : public BaseInfoBar {
public:
    void ProcessClick() override;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<MainUIViewPartsSwitcher> _partsSwitcher;
};

/// Only to be looked at.
class OneTimePromoInfoBar : public BaseInfoBar {
public:
    void ProcessClick() override {}
};
