/*
 * Queues challenges whose gold prize is reported and opens one winner's popup at a time. Wait
 * fills the queue and starts a check on every frame; AnnounceNext empties it and ends that check.
 */
#include "lobby/competition/challenges/ChallengeView.h"

#include <algorithm>

#include "engine/time/Timers.h"
#include "lobby/competition/challenges/ChallengeWinnerRewardPopup.h"
#include "lobby/controllers/ChallengesController.h"
#include "ui/popups/UIManager.h"

using namespace Lobby::Controller;

void ChallengeView::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _challengesController = container.GetService<ChallengesController>();
    _uiManager = container.GetService<UIManager>();
    _lifetime = lifetime;
    if (!_challengesController) return;
    _challengesController->ObserveGoldRewards()
        .Subscribe([this](const Ref<ChallengeController>& controller) { Wait(controller); })
        .AddTo(lifetime);
}

void ChallengeView::Wait(const Ref<ChallengeController>& controller) {
    // The same challenge is refused only while it is in the queue; after its popup was requested
    // it could enter again.
    if (!_uiManager || !controller || std::ranges::find(*_waiting, controller) != _waiting->end()) return;
    _waiting->push_back(controller);
    // One check serves the whole queue, so a second is not started while one runs.
    if (!*_announcing) _announcing = EveryFrame().Subscribe([this] { AnnounceNext(); }).AlsoEndWith(*_lifetime);
    // Tries at once instead of on the next frame.
    AnnounceNext();
}

void ChallengeView::AnnounceNext() {
    if (_waiting->empty() || !_uiManager) {
        _announcing->Dispose();
        return;
    }
    // The prize stays in the queue, and a later frame tries again.
    if (IsWinnerShown() || _uiManager->IsAsyncOperationExists() || _uiManager->IsPopupClosingBlocked) return;

    auto args = std::make_shared<ChallengeWinnerRewardPopupArgs>();
    // Read before pop_front removes the entry.
    args->Type = _waiting->front()->Challenge.Type().Value();
    _waiting->pop_front();
    _uiManager->ShowPopupOverlay<ChallengeWinnerRewardPopup>(std::move(args), false);
}

bool ChallengeView::IsWinnerShown() const {
    return std::ranges::any_of(_uiManager->PopupStack(), [](const UIManager::PopupInfo& entry) {
        return static_cast<bool>(entry.Popup.As<ChallengeWinnerRewardPopup>());
    });
}
