/*
 * Holds the chosen challenge type and the two filter flags, and brings tabs, filter buttons, timer
 * and list into line with them. DependencyInitialize builds one tab for each challenge type and
 * connects the buttons. A click on a tab or a filter changes its part of the state and ends in the
 * OnTabSelected without parameters, which looks up the challenge's controller, refreshes the
 * views, plays a sound and sends an analytics event. RefreshLeaderboard closes the chain: it
 * listens to the controller's current leaderboard and requests the filtered one.
 */
#include "lobby/competition/leaderboard/LeadersPartLeaderboardTabSwitcher.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/text/StringHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutTransform.h"
#include "lobby/competition/leaderboard/ChallengeTab.h"
#include "lobby/competition/leaderboard/LeaderboardScrollController.h"
#include "lobby/competition/leaderboard/LeaderboardTimer.h"
#include "lobby/controllers/ChallengesController.h"

using namespace Lobby::Controller;
using Selection = LeadersPartLeaderboardTabSwitcher::ETAB_SELECTION;

bool LeadersPartLeaderboardTabSwitcher::Has(ETAB_SELECTION flag) const {
    return (static_cast<int>(_tabSelection) & static_cast<int>(flag)) != 0;
}

// Builds the name from the bits: 1 gives "FRIENDS", 2 gives "WINNERS", and 3 gives "FRIENDS,
// WINNERS", with the comma added when a name already stands before it.
std::string LeadersPartLeaderboardTabSwitcher::FilterName(ETAB_SELECTION selection) {
    const int bits = static_cast<int>(selection);
    if (bits == 0) return "NONE";
    std::string name;
    if (bits & static_cast<int>(Selection::FRIENDS)) name = "FRIENDS";
    if (bits & static_cast<int>(Selection::WINNERS)) name += name.empty() ? "WINNERS" : ", WINNERS";
    return name;
}

void LeadersPartLeaderboardTabSwitcher::OnTabSelected(const std::string& challengeType) {
    _selectedChallenge = challengeType;
    OnTabSelected();
}

void LeadersPartLeaderboardTabSwitcher::OnTabSelectedByTab(ChallengeTab* tab) {
    if (!tab) return;
    _selectedChallenge = tab->challengeType();
    OnTabSelected();
}

void LeadersPartLeaderboardTabSwitcher::OnTabSelected(ETAB_SELECTION flags) {
    // Exclusive or flips the given bits and leaves the others: with FRIENDS set (1), a click on
    // winners (2) gives 3, and a second click on friends gives 2.
    _tabSelection = static_cast<Selection>(static_cast<int>(_tabSelection) ^ static_cast<int>(flags));
    OnTabSelected();
}

void LeadersPartLeaderboardTabSwitcher::OnTabSelected() {
    // The lookup has to come before RefreshTabs, which hands this controller to the timer and the
    // leaderboard.
    _selectedChallengeController =
        _challengesController ? _challengesController->GetChallengeController(_selectedChallenge) : nullptr;
    RefreshTabs();
    if (_soundManager) _soundManager->PlaySound(AudioConfig::SoundTypes::TabSwitch);
    if (_analyticsAdapter) {
        _analyticsAdapter->GetEvent(AnalyticsConsts::LEADERBOARD_OPENED)
            .AddParam(AnalyticsConsts::LEADERBOARD_TYPE_OPENED, _selectedChallenge)
            .AddParam(AnalyticsConsts::LEADERBOARD_FILTER, FilterName(_tabSelection))
            .Send();
    }
}

void LeadersPartLeaderboardTabSwitcher::RefreshTabs() {
    for (const Ref<ChallengeTab>& tab : *_challengeTabs) {
        // Every tab gets the chosen type, not a yes or no, so the former tab hears of the change
        // as well.
        if (tab) tab->SetActive(_selectedChallenge);
    }
    const bool friends = Has(Selection::FRIENDS), winners = Has(Selection::WINNERS);
    if (_friendsActiveView) _friendsActiveView->SetActive(friends);
    if (_friendsInactiveView) _friendsInactiveView->SetActive(!friends);
    if (_winnersActiveView) _winnersActiveView->SetActive(winners);
    if (_winnersInactiveView) _winnersInactiveView->SetActive(!winners);
    if (_leaderboardTimer) _leaderboardTimer->SetTimerController(_selectedChallengeController);
    RefreshLeaderboard();
}

void LeadersPartLeaderboardTabSwitcher::RefreshLeaderboard() {
    // Dropped before anything else, so that a board arriving late for the former challenge can't
    // overwrite the new one's list.
    _leaderboardDisposable->Dispose();
    const Ref<ChallengeController> controller = _selectedChallengeController;
    if (!controller) return;
    *_leaderboardDisposable = controller->CurrentLeaderboard().Subscribe(
        [list = _leaderboardScrollController, controller](const ChallengeController::LeaderboardPtr& board) {
            if (!list) return;
            // Clearing comes first, so a missing or empty board leaves an empty list instead of
            // the former rows.
            list->ClearBoard();
            if (board && !board->List.empty()) list->SetData(board->List, controller);
        });
    // Sent after the subscription is in place, so that the board it brings finds a listener.
    controller->RequestLeaderboard(Has(Selection::FRIENDS), Has(Selection::WINNERS), true);
}

void LeadersPartLeaderboardTabSwitcher::DependencyInitialize(IDependencyContainer& container,
                                                             const Lifetime& lifetime) {
    _challengesController = container.GetService<ChallengesController>();
    _soundManager = container.GetService<SoundManager>();
    _analyticsAdapter = container.GetService<AnalyticsAggregator>();
    // The template serves just as a pattern for the copies, each of which is switched on once it
    // is set up.
    if (_tabTemplate) _tabTemplate->Object().SetActive(false);

    if (_challengesController && _tabTemplate) {
        for (const std::string& type : _challengesController->ChallengeTypes()) {
            // The first type in the controller's order becomes the choice if none was made before.
            if (_selectedChallenge.empty()) _selectedChallenge = type;
            ChallengeTab& tab = Instantiate(*_tabTemplate, _tabGroup ? Ref(_tabGroup->Object()) : Ref<SceneObject>());
            tab.Object().SetName(StringExtentions::Capitalize(type) + "Board");
            tab.Init(
                type,
                [self = Ref(*this)](const std::string& chosen) {
                    if (self) self->OnTabSelected(chosen);
                },
                *this);
            tab.Object().SetLocalPosition(Vec3(0));
            tab.Object().SetLocalScale(Vec3(1));
            tab.Object().SetActive(true);
            _challengeTabs->push_back(tab);
        }
    }
    const auto toggle = [self = Ref(*this)](Selection flag) {
        return [self, flag] {
            if (self) self->OnTabSelected(flag);
        };
    };
    if (_friendsButton) _buttonHandlers->push_back(_friendsButton->onClick.Subscribe(toggle(Selection::FRIENDS)));
    if (_winnersButton) _buttonHandlers->push_back(_winnersButton->onClick.Subscribe(toggle(Selection::WINNERS)));

    _selectedChallengeController =
        _challengesController ? _challengesController->GetChallengeController(_selectedChallenge) : nullptr;
    // Calls RefreshTabs and not OnTabSelected, so the first display makes no sound and sends no
    // event.
    RefreshTabs();
    (void)lifetime;
}

void LeadersPartLeaderboardTabSwitcher::Dispose() {
    _buttonHandlers->clear();
    _leaderboardDisposable->Dispose();
    for (const Ref<ChallengeTab>& tab : *_challengeTabs) {
        // The tabs were created here at run time, so their objects are destroyed here too, before
        // the list that refers to them is emptied.
        if (tab) ::Destroy(tab->Object());
    }
    _challengeTabs->clear();
}
