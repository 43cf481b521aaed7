/*
 * Sorts the challenge messages of the inbox and shows their results once the lobby is on a fitting
 * page. ProcessInboxMessages runs at start and at each inbox update, and leaves a subscription
 * waiting for the page. OpenView then copies the template, shows it, collects the messages and
 * ends the wait; OnViewHidden undoes the opening. `_currentView` is set exactly while a screen is
 * open and guards against a second one.
 */
#include "lobby/competition/challenges/ChallengeInboxViewController.h"

#include "app/wiring/DependancyContainer.h"
#include "lobby/competition/challenges/ChallengeInboxView.h"
#include "lobby/controllers/InboxController.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPart.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"

using Schema::InboxMessagePtr;

void ChallengeInboxViewController::ProcessInboxMessages() {
    if (!_inboxController) return;
    const std::vector<InboxMessagePtr> all = _inboxController->GetMessages("challenge");
    InboxMessagePtr daily, weekly, monthly;
    std::vector<InboxMessagePtr> milestones;
    for (const InboxMessagePtr& message : all) {
        // The name is searched for a part of it, and the first test that fits wins. Of two
        // messages of one kind the later is shown, but the earlier stays in `all` and is collected
        // with the rest.
        if (message->Name.find("daily") != std::string::npos)
            daily = message;
        else if (message->Name.find("weekly") != std::string::npos)
            weekly = message;
        else if (message->Name.find("monthly") != std::string::npos)
            monthly = message;
        else
            milestones.push_back(message);
    }

    // A monthly result opens the screen too, although the view is handed just the daily and weekly
    // results and the milestones.
    if (daily || weekly || monthly) {
        // Newer results replace an open screen. Were it left open, the subscription below would be
        // held back by its own check of `_currentView`.
        if (_currentView) OnViewHidden();
        _showViewDisposable->Dispose();
        if (!_mainUiView) return;
        *_showViewDisposable = _mainUiView->CurrentPart().Subscribe(
            [this, daily, weekly, milestones, all](const Ref<MainUIViewPart>& part) {
                // Returning here keeps the wait alive, so the next change of page is tried again.
                // The messages are captured by value because the locals are gone by then.
                if (!part || _currentView) return;
                const PartTypes type = part->PartType();
                if (type != PartTypes::Game && type != PartTypes::Leaders && type != PartTypes::Social) return;
                OpenView(daily, weekly, milestones, all);
            });
        // The current part comes at once, before the subscription has been kept.
        if (_currentView) _showViewDisposable->Dispose();
    } else if (!milestones.empty()) {
        // Milestones without a period result open no screen and are collected straight away.
        _inboxController->CollectInbox(milestones);
    }
}

void ChallengeInboxViewController::OpenView(const InboxMessagePtr& daily, const InboxMessagePtr& weekly,
                                            const std::vector<InboxMessagePtr>& milestones,
                                            const std::vector<InboxMessagePtr>& all) {
    if (!_viewTemplate) return;
    SceneObject& copy = Instantiate(_viewTemplate->Object(), Object());
    copy.SetActive(true);
    // Show uses the analytics and the main view that the copy fetches in DependencyInitialize, so
    // the container gets the copy first.
    if (_container) _container->Appropriate(copy);
    _currentView = copy.GetComponent<ChallengeInboxView>();
    _currentView->Show(daily, weekly, milestones, *this);
    _inboxController->CollectInbox(all);
    // The view itself is the key of the lock, and OnViewHidden has to remove it with the same
    // pointer while the view still exists.
    if (_partsGestureSwitcher) _partsGestureSwitcher->AddLocker(_currentView.Get());
    // Ends the wait from inside its own notification, which observables allow.
    _showViewDisposable->Dispose();
}

void ChallengeInboxViewController::OnViewHidden() {
    // Makes a second call harmless, for the view and ProcessInboxMessages can both ask for the
    // closing.
    if (!_currentView) return;
    if (_partsGestureSwitcher) _partsGestureSwitcher->RemoveLocker(_currentView.Get());
    const Ref<SceneObject> object = _currentView->Object();
    // The container took the copy over in OpenView, so it also destroys it.
    if (_container)
        _container->Destroy(object);
    else
        Destroy(object);
    _currentView = nullptr;
}

void ChallengeInboxViewController::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _container = container.GetService<DependancyContainer>();
    _inboxController = container.GetService<Lobby::Controller::InboxController>();
    _mainUiView = container.GetService<MainUIView>();
    _partsGestureSwitcher = container.GetService<PartsGestureSwitcher>();
    if (_inboxController)
        _inboxController->OnInboxUpdated().Subscribe([this] { ProcessInboxMessages(); }).AddTo(lifetime);
    // Catches messages that were in the inbox before the subscription began.
    ProcessInboxMessages();
}

// The waiting callback holds `this` and must end with the controller; the inbox subscription ends
// with its lifetime.
void ChallengeInboxViewController::Dispose() { _showViewDisposable->Dispose(); }
