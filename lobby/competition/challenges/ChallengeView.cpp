#include "lobby/competition/challenges/ChallengeView.h"

#include "lobby/competition/challenges/ChallengeWinnerRewardPopup.h"
#include "lobby/controllers/ChallengesController.h"
#include "ui/popups/UIManager.h"

using namespace Lobby::Controller;

void ChallengeView::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _challengesController = container.GetService<ChallengesController>();
    _uiManager = container.GetService<UIManager>();
    if (!_challengesController) return;
    _challengesController->ObserveGoldRewards()
        .Subscribe([uiManager = _uiManager](const Ref<ChallengeController>& controller) {
            if (!uiManager || !controller) return;
            auto args = std::make_shared<ChallengeWinnerRewardPopupArgs>();
            args->Type = controller->Challenge.Type().Value();
            uiManager->ShowPopupOverlay<ChallengeWinnerRewardPopup>(std::move(args), false);
        })
        .AddTo(lifetime);
}
