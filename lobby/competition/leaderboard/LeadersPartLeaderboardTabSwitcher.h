/// Keeps the challenge and the filters that the Leaders page shows, and feeds the list with the chosen leaderboard.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transient.h"
#include "engine/scene/Component.h"

namespace Analytics {
class AnalyticsAggregator;
}
namespace Lobby::Controller {
class ChallengeController;
class ChallengesController;
}  // namespace Lobby::Controller
class Button;
class ChallengeTab;
class LeaderboardScrollController;
class LeaderboardTimer;
class LayoutTransform;
namespace Audio {
class SoundManager;
}

class LeadersPartLeaderboardTabSwitcher : public Component, public IDependency {
public:
    /// Flags: both may be set.
    enum class ETAB_SELECTION { NONE = 0, FRIENDS = 1, WINNERS = 2 };

    Ref<LayoutTransform> _tabGroup;
    Ref<LeaderboardTimer> _leaderboardTimer;
    Ref<ChallengeTab> _tabTemplate;
    Ref<Button> _winnersButton;
    Ref<SceneObject> _winnersActiveView, _winnersInactiveView;
    Ref<Button> _friendsButton;
    Ref<SceneObject> _friendsActiveView, _friendsInactiveView;
    Ref<LeaderboardScrollController> _leaderboardScrollController;

    ETAB_SELECTION TabSelection() const { return _tabSelection; }
    bool Has(ETAB_SELECTION flag) const;
    const std::string& SelectedChallenge() const { return _selectedChallenge; }
    const std::vector<Ref<ChallengeTab>>& Tabs() const { return *_challengeTabs; }
    /// "NONE", "FRIENDS", "WINNERS" or "FRIENDS, WINNERS".
    static std::string FilterName(ETAB_SELECTION selection);

    void OnTabSelected(const std::string& challengeType);
    /// For a tab that selects itself. Nothing for none.
    void OnTabSelectedByTab(ChallengeTab* tab);
    /// Toggles each of the flags.
    void OnTabSelected(ETAB_SELECTION flags);
    void OnTabSelected();
    void RefreshTabs();
    void RefreshLeaderboard();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    Ref<Lobby::Controller::ChallengesController> _challengesController;
    std::string _selectedChallenge;
    ETAB_SELECTION _tabSelection = ETAB_SELECTION::NONE;
    Ref<Audio::SoundManager> _soundManager;
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
    Ref<Lobby::Controller::ChallengeController> _selectedChallengeController;
    Transient<std::vector<Ref<ChallengeTab>>> _challengeTabs;
    Transient<Subscription> _leaderboardDisposable;
    Transient<std::vector<Subscription>> _buttonHandlers;
};
