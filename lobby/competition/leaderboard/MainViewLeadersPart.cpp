/*
 * Reports to analytics that the leaderboard page has come up, with the challenge and filter that
 * the tab switcher holds at that moment. The base class runs first in both methods, and without an
 * analytics service or a tab switcher nothing is sent.
 */
#include "lobby/competition/leaderboard/MainViewLeadersPart.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "lobby/competition/leaderboard/LeadersPartLeaderboardTabSwitcher.h"

void MainViewLeadersPart::OnAppeared() {
    MainUIViewPart::OnAppeared();
    if (!_analyticsAdapter || !tabSwitcher) return;
    // True for the friends filter alone: with winners set as well the selection is 3, not 1, and
    // the event says "False".
    const bool friendsOnly = tabSwitcher->TabSelection() == LeadersPartLeaderboardTabSwitcher::ETAB_SELECTION::FRIENDS;
    _analyticsAdapter->GetEvent(AnalyticsConsts::LEADERBOARD_OPENED)
        .AddParam(AnalyticsConsts::LEADERBOARD_TYPE_OPENED, tabSwitcher->SelectedChallenge())
        .AddParam(AnalyticsConsts::LEADERBOARD_FRIEND_FILTER, friendsOnly ? "True" : "False")
        .Send();
}

void MainViewLeadersPart::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MainUIViewPart::DependencyInitialize(container, lifetime);
    _analyticsAdapter = container.GetService<AnalyticsAggregator>();
}
