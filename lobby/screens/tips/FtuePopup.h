/// The dialog of a first-time tip: a title, a text, a button that takes the tip's action, and one that ends all tips.
///
/// A dialog may carry a gift from the server. The action button waits for the server's answer; the gift then flies
/// from the middle of the screen into its counters, and the dialog closes once the last piece has landed. Once the
/// button has been pressed, gifts that come later fly on by themselves.
#pragma once

#include <map>

#include "app/wiring/IMainEvent.h"
#include "engine/reactive/Property.h"
#include "engine/time/Task.h"
#include "lobby/screens/tips/FtueEvent.h"
#include "server/model/Balance.h"
#include "server/model/Reward.h"
#include "ui/flights/MilestoneRewardMovingPoint.h"
#include "ui/popups/GUIQueuePopup.h"

class Button;
class DependancyContainer;
class MBTweenAnimation;
class MovingPointsReceptacle;
class Text;
namespace Lobby::Controller {
class RewardController;
class UserController;
}  // namespace Lobby::Controller

namespace Ftue {

class CallToActionHighlightOnlyView;
class DialogFtueEvent;
class FtueManager;

/// Posted when the dialog opens, and a while after it closes: the pointers of other tips stand back meanwhile.
struct FtuePopupDialogEvent : IMainEvent {
    bool opening = false;
    bool IsOpening() const { return opening; }
};

class FtuePopup : public GUIQueuePopup {
public:
    using MoveToCenterSettings = MilestoneRewardMovingPoint::MoveToCenterSettings;

    Ref<Button> _actionButton;
    Ref<Text> _actionButtonText, _titleText, _dialogText;
    Ref<Button> _turnOffTipsButton;
    Ref<SceneObject> _raycastBlocker;
    Ref<CallToActionHighlightOnlyView> _callToActionHighlightTemplate;
    Ref<SceneObject> _callToActionParentContainer;
    Ref<MilestoneRewardMovingPoint> _movingPointsPrototype;
    /// Shown while a gift flies.
    Ref<MBTweenAnimation> _showHideAnim;
    MoveToCenterSettings _moveToCenterSettings, _showInCenterSettings;
    float _timeUntilTimeoutFromServerReward = 5;         ///< Real seconds.
    float _reenableCTAViewsAfterClosingDuration = 1.5f;  ///< Real seconds.

    float TimeUntilTimeoutFromServerReward() const { return _timeUntilTimeoutFromServerReward; }
    bool IsOpening() const { return *_isOpened; }
    /// Whether the action button may close the dialog now.
    const Property<bool>& CanClose() const { return *_canClose; }
    const std::vector<Ref<CallToActionHighlightOnlyView>>& Highlights() const { return *_callToActionList; }

    void PopulateView(DialogFtueEvent& dialog);
    /// The dialog's gift, or none when none is coming.
    void OnRewardToProcess(const Schema::RewardPtr& reward);
    void ToggleEventIsOpening(bool opening);
    void OnHideAllTips();

    using GUIQueuePopup::ShowPopup;
    void ShowPopup() override;
    void HidePopup() override;
    bool IsAllowBackgroundClickClose() const override { return false; }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void OnAwake() override;

private:
    Task<> SendGift(FtueGift gift);
    void SpawnReward(const MoveToCenterSettings& settings);
    void OnActionButton(const Ref<DialogFtueEvent>& dialog);
    void WaitToClosePopup(const Ref<DialogFtueEvent>& dialog);
    void Unwind();

    Ref<Lobby::Controller::RewardController> _rewardController;
    Ref<FtueManager> _ftueManager;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<DependancyContainer> _dependancyContainer;
    Transient<Lifetime> _lifeTime;
    Transient<std::map<std::string, Ref<MovingPointsReceptacle>>> _movingPointsReceptacles;
    Ref<MilestoneRewardMovingPoint> _currentMovingPoint;
    Transient<std::vector<Schema::BalancePtr>> _rewardBalances;
    Transient<std::vector<Ref<CallToActionHighlightOnlyView>>> _callToActionList;
    Transient<bool> _isOpened, _turnedOffTipsButtonClicked;
    /// Set by the action button: from then on each flight goes on without waiting at the middle.
    Transient<bool> _actionTaken;
    Transient<Property<bool>> _canClose;
    Transient<Subscription> _actionClick, _turnOffClick, _reenableTimer, _closing;
    Transient<std::vector<Subscription>> _clickTimers;
};

}  // namespace Ftue
