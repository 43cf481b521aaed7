/// The overlay after a purchase: a loading sign while the purchase runs, and then the bought reward piece by piece.
///
/// Each piece comes to the middle with its name, waits for a tap and flies to its counter, crediting the wallet as it
/// goes. Pieces that have no counter of their own fly together, last, to the boosters' bar. Rewards bought in quick
/// succession are presented one after another, under one swipe lock. Its close button (or the back key) sends every
/// piece on without waiting.
#pragma once

#include <deque>
#include <map>

#include "app/wiring/Dependency.h"
#include "engine/time/Routine.h"
#include "server/model/Balance.h"
#include "server/model/Reward.h"
#include "ui/flights/MilestoneRewardMovingPoint.h"

class Button;
class DependancyContainer;
class MBTweenAnimation;
class MovingPointsReceptacle;
class Text;
class PartsGestureSwitcher;
namespace Audio {
class SoundManager;
}
namespace Lobby::Controller {
class RewardController;
class StoreController;
class UserController;
}  // namespace Lobby::Controller

class StoreProceedingsView : public Component, public IDependency, public IDependencyStartable {
public:
    /// The name under which the pieces without a counter fly together.
    static constexpr auto BoostersName = "boosters";

    Ref<SceneObject> _loading;
    Ref<MBTweenAnimation> _showHideAnim;
    Ref<MilestoneRewardMovingPoint> _movingPointsPrototype;
    MilestoneRewardMovingPoint::MoveToCenterSettings _moveToCenterSettings, _showInCenterSettings;
    Ref<MBTweenAnimation> _tapToContinueAnim;
    float _timeToTapToContinue = 3;  ///< Real seconds before the hint shows.
    Ref<MBTweenAnimation> _setRewardNameAnim;
    Ref<Button> _fadeButton;
    Ref<Button> _closeButton;
    Ref<Text> _rewardName;

    bool IsPresenting() const { return *_presenting; }

    void OnProcessingPurchase(bool processing);
    void OnRewardToProcess(const Schema::RewardPtr& reward);
    void SpawnReward(const MilestoneRewardMovingPoint::MoveToCenterSettings& settings);
    void OnFadeClick();
    /// Collects a reward that still waits in the store's queue straight into the wallet, and clicks.
    void OnMessageClose();
    /// A piece has landed: the next one comes.
    void OnMovingComplete();
    void OnHided();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void DependancyStart() override;
    void Dispose() override;

private:
    void Present(const Schema::RewardPtr& reward);
    void OnCloseClick();
    void FlyPiece(const std::string& name, int count, const MilestoneRewardMovingPoint::MoveToCenterSettings& settings);
    Routine ShowHintLater();
    static std::string LabelOf(const std::string& name);

    Ref<Lobby::Controller::StoreController> _storeController;
    Ref<Lobby::Controller::RewardController> _rewardController;
    Ref<Audio::SoundManager> _soundManager;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<PartsGestureSwitcher> _partsGestureSwitcher;
    Ref<DependancyContainer> _dependancyContainer;
    Transient<Lifetime> _lifeTime;
    Ref<MilestoneRewardMovingPoint> _currentMovingPoint;
    RoutineHandle _beforeTapToContinue;
    Transient<int> _boostersCount;
    Transient<std::vector<Schema::BalancePtr>> _rewardBalances;
    /// Rewards that came while another was presented.
    Transient<std::deque<Schema::RewardPtr>> _waiting;
    Transient<std::vector<int>> _seenRewards;
    Transient<bool> _init, _presenting, _locked, _hurrying;
    Transient<std::map<std::string, Ref<MovingPointsReceptacle>>> _movingPointsReceptacles;
    Transient<Subscription> _fadeClick, _closeClick, _hided;
};
