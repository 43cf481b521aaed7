#include "lobby/screens/tips/FtuePopup.h"

#include "app/text/TextProvider.h"
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/MainEventHandler.h"
#include "engine/core/Log.h"
#include "engine/time/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/tips/CallToActionViews.h"
#include "lobby/screens/tips/FtueManager.h"
#include "ui/tweens/MBTweenAnimation.h"

namespace Ftue {

void FtuePopup::PopulateView(DialogFtueEvent& dialog) {
    const Ref<DialogFtueEvent> shown = dialog;
    *_turnedOffTipsButtonClicked = false;
    *_actionTaken = false;
    ToggleEventIsOpening(true);
    FtueManager::SaveFtueData(dialog.key, false);
    dialog.AdditionalCustomOpeningEvents();
    if (_actionButton) *_actionClick = _actionButton->onClick.Subscribe([this, shown] { OnActionButton(shown); });
    if (_turnOffTipsButton) {
        *_turnOffClick = _turnOffTipsButton->onClick.Subscribe([this, shown] {
            OnHideAllTips();
            OnActionButton(shown);
        });
    }
    if (_callToActionHighlightTemplate && _callToActionParentContainer) {
        for (const auto& tip : dialog.callToActionData) {
            if (!tip || !tip->highlightedItem) continue;
            SceneObject& made = Instantiate(_callToActionHighlightTemplate->Object(), _callToActionParentContainer);
            made.SetActive(true);
            const Ref<CallToActionHighlightOnlyView> view = made.GetComponent<CallToActionHighlightOnlyView>();
            view->PopulateView(*tip);
            _callToActionList->push_back(view);
        }
    }
    const auto show = [](const Ref<Text>& label, const std::string& key) {
        if (label && !key.empty()) label->SetText(TextProvider::Translate(key));
    };
    show(_actionButtonText, dialog.buttonTextKey);
    show(_titleText, dialog.titleTextKey);
    show(_dialogText, dialog.key);
    ShowPopup();
    SendGift(dialog.optionalFtueGift);
}

void FtuePopup::ShowPopup() {
    if (_actionButton) _actionButton->interactable = true;
    if (_raycastBlocker) _raycastBlocker->SetActive(true);
    GUIQueuePopup::ShowPopup();
}

Task<> FtuePopup::SendGift(FtueGift gift) {
    const bool none = gift.ftueKey == FtueGift::FTUEKeyType::None;
    if (_actionButton) _actionButton->SetEnabled(none);
    _canClose->Set(none);
    if (none) co_return;
    bool given = false;
    try {
        given = _ftueManager && co_await _ftueManager->SendFTUEReward(EnumName(gift.ftueKey));
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("The tip's gift was not asked for: {}", error.what());
    }
    if (_actionButton) {
        _actionButton->SetEnabled(true);
        _actionButton->interactable = !*_actionTaken;
    }
    if (!given) {
        Log::Warning("FTUE REWARD RETURNED FALSE, PLAYER ALREADY GOT REWARD OR RESPONSE FAILED!");
        _canClose->Set(true);
    }
}

void FtuePopup::OnRewardToProcess(const Schema::RewardPtr& reward) {
    if (!reward) {
        // No gift in time: the dialog may close, even while the server has not answered.
        if (_actionButton) _actionButton->SetEnabled(true);
        return _canClose->Set(true);
    }
    if (_showHideAnim) _showHideAnim->SetEndState();
    *_rewardBalances = reward->Balance ? reward->Balance->ConvertToList() : std::vector<Schema::BalancePtr>{};
    SpawnReward(_moveToCenterSettings);
    if (_rewardController) _rewardController->CollectNoAwait(reward->Id, false);
}

void FtuePopup::SpawnReward(const MoveToCenterSettings& settings) {
    _canClose->Set(false);
    while (!_rewardBalances->empty()) {
        const Schema::BalancePtr entry = _rewardBalances->front();
        _rewardBalances->erase(_rewardBalances->begin());
        const auto pairs = entry->GetNotEmptyPairs();
        if (pairs.empty()) continue;
        const auto& [name, count] = pairs.front();
        if (_userController) _userController->User.Balance.Add(entry);
        // A piece that has no counter to fly to is credited all the same.
        const auto receptacle = _movingPointsReceptacles->find(name);
        if (!_movingPointsPrototype || receptacle == _movingPointsReceptacles->end() || !receptacle->second) continue;

        const Ref<MilestoneRewardMovingPoint> flight = _movingPointsPrototype->CopyInPlace(_dependancyContainer);
        flight->OnMovingCompleteObservable()
            .First()
            .Subscribe([this] { SpawnReward(_moveToCenterSettings); })
            .AddTo(*_lifeTime);
        flight->Configure(name, count, settings);
        flight->CountDelta = count;
        receptacle->second->Submit(*flight);
        if (*_actionTaken) {
            flight->Continue();
        } else {
            _currentMovingPoint = flight;
        }
        return;
    }
    _currentMovingPoint = nullptr;
    if (_showHideAnim) _showHideAnim->SetBeginState();
    _canClose->Set(true);
}

void FtuePopup::OnActionButton(const Ref<DialogFtueEvent>& dialog) {
    if (_actionButton) _actionButton->interactable = false;
    *_actionTaken = true;
    if (_currentMovingPoint) {
        _currentMovingPoint->Continue();
        _currentMovingPoint = nullptr;
    }
    if (_canClose->Value()) return WaitToClosePopup(dialog);
    *_closing = _canClose->Filter([](bool canClose) { return canClose; }).First().Subscribe([this, dialog](bool) {
        WaitToClosePopup(dialog);
    });
}

void FtuePopup::WaitToClosePopup(const Ref<DialogFtueEvent>& dialog) {
    if (dialog) {
        const auto later = [this, &dialog](std::function<void()> action) {
            _clickTimers->push_back(
                After(dialog->delayClickActionButtonDelay, Clock::Real).Subscribe(std::move(action)));
        };
        later([dialog] {
            if (dialog) dialog->onViewClickAdditionalEvents.Invoke();
        });
        if (*dialog->clickEvent) later(std::exchange(*dialog->clickEvent, {}));
        if (dialog->nextFtueEventOnClose) dialog->nextFtueEventOnClose->Post();
    }
    HidePopup();
}

void FtuePopup::HidePopup() {
    Unwind();
    GUIQueuePopup::HidePopup();
    if (_raycastBlocker) _raycastBlocker->SetActive(false);
}

void FtuePopup::Unwind() {
    if (!*_turnedOffTipsButtonClicked) {
        *_reenableTimer = After(_reenableCTAViewsAfterClosingDuration, Clock::Real).Subscribe([this] {
            ToggleEventIsOpening(false);
        });
    }
    _actionClick->Dispose();
    _turnOffClick->Dispose();
    _closing->Dispose();
    for (const auto& view : std::exchange(*_callToActionList, {})) {
        if (view) view->Dispose();
    }
}

void FtuePopup::OnHideAllTips() {
    *_turnedOffTipsButtonClicked = true;
    if (_ftueManager) _ftueManager->ToggleFtueDisabled(true, true, true);
    _canClose->Set(true);
}

void FtuePopup::ToggleEventIsOpening(bool opening) {
    *_isOpened = opening;
    FtuePopupDialogEvent event;
    event.opening = opening;
    MainEventHandler::AddToEventStream(event);
}

void FtuePopup::OnAwake() {
    GUIQueuePopup::OnAwake();
    _canClose->Set(true);
    if (_raycastBlocker) _raycastBlocker->SetActive(false);
}

void FtuePopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    GUIQueuePopup::DependencyInitialize(container, lifetime);
    _rewardController = container.GetService<Lobby::Controller::RewardController>();
    _ftueManager = container.GetService<FtueManager>();
    _userController = container.GetService<Lobby::Controller::UserController>();
    *_lifeTime = lifetime;
    _dependancyContainer = container.GetService<DependancyContainer>();
    auto& receptacles = *_movingPointsReceptacles;
    receptacles["spin"] = container.GetService<SpinsCountBehaviour>();
    receptacles["ticket"] = container.GetService<TicketsCountBehaviour>();
    receptacles["trainingTicket"] = container.GetService<TrainingTicketsCountBehaviour>();
    if (_movingPointsPrototype) _movingPointsPrototype->Object().SetActive(false);
    if (_showHideAnim) _showHideAnim->SetBeginStateImmediately();
}

}  // namespace Ftue
