/// Opens the challenge results screen when the inbox holds the results of a finished period, once the lobby shows
/// a page where it belongs (Game, Leaders or Social), and collects the messages that it showed.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/controllers/Names.h"
#include "server/model/InboxMessage.h"

class ChallengeInboxView;
class DependancyContainer;
class MainUIView;
class PartsGestureSwitcher;

class ChallengeInboxViewController : public Component, public IDependency {
public:
    Ref<ChallengeInboxView> _viewTemplate;

    Ref<ChallengeInboxView> CurrentView() const { return _currentView; }

    void ProcessInboxMessages();
    /// Called by the view once it has closed.
    void OnViewHidden();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    void OpenView(const Schema::InboxMessagePtr& daily, const Schema::InboxMessagePtr& weekly,
                  const std::vector<Schema::InboxMessagePtr>& milestones,
                  const std::vector<Schema::InboxMessagePtr>& all);

    Ref<Lobby::Controller::InboxController> _inboxController;
    Ref<MainUIView> _mainUiView;
    Ref<DependancyContainer> _container;
    Ref<ChallengeInboxView> _currentView;
    Ref<PartsGestureSwitcher> _partsGestureSwitcher;
    Transient<Subscription> _showViewDisposable;
};
