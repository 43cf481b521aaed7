/// The Leaders page.
#pragma once

#include "lobby/screens/main/MainUIViewPart.h"

// Adds an analytics event to the common page behaviour, sent at each appearance from the state of
// the linked tab switcher.
class LeadersPartLeaderboardTabSwitcher;

class MainViewLeadersPart : public MainUIViewPart {
public:
    Ref<LeadersPartLeaderboardTabSwitcher> tabSwitcher;

    void OnAppeared() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
};
