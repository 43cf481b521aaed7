/// A prize wheel: lays its lots out around a rotating root, spins, lands on the lot that the server chose, and flies
/// the prize to its counter. It never decides the prize itself.
#pragma once

#include <map>
#include <vector>

#include "app/wiring/Dependency.h"
#include "engine/animation/Curve.h"
#include "engine/core/Transient.h"
#include "engine/reactive/Property.h"
#include "lobby/controllers/IRouletteWheel.h"
#include "lobby/controllers/RouletteController.h"
#include "server/model/Names.h"

class DependancyContainer;
class MainUIView;
class MovingPointsReceptacle;
class PartsGestureSwitcher;
class RouletteItemMovingPoint;
class RouletteWheelItem;
namespace Audio {
class SoundManager;
}
namespace Analytics {
class AnalyticsAggregator;
}

class RouletteWheel : public Component, public IDependency, public Lobby::Controller::IRouletteWheel {
public:
    enum class RotationStates {
        Initializing = -2,
        RewardError = -1,
        Stay = 0,
        StartSpin = 5,
        Acceleration = 10,
        ConstantRotation = 15,
        PreBrake = 20,
        Deceleration = 25,
        StopEffect = 30,
        RewardStay = 35,
        RewardCollect = 40,
    };
    enum class StopEffectTypes { Default, PushBack, PushForward, MoveByArrow };

    struct StopEffectWeight {
        StopEffectTypes EffectType = StopEffectTypes::Default;
        int Weight = 0;
    };
    /// The look of the sector under lots of one category.
    struct SectorConfig {
        std::string Category;
        Ref<SceneObject> Template;
    };

    // Angles in degrees, counter-clockwise positive, so the wheel turns with negative speeds.
    float _wheelStartVelocity = -280;  ///< The acceleration while speeding up, degrees a second squared.
    float _wheelBrakeVelocity = 90;    ///< The braking acceleration, degrees a second squared.
    float _wheelMaxRotationSpeed = -540;
    Ref<SceneObject> _wheelRootTransform;
    Ref<RouletteWheelItem> _wheelItemTemplate;
    Ref<RouletteItemMovingPoint> _movingPointTemplate;
    Curve _stopEffectTimeCurve{{0, 1}, {1, 1}};
    Curve _brakeTimeCurve{{0, 1}, {1, 1}};
    float _stopEffectSegPercentForwardDistance = 0;  ///< The overshoot of a push-back, in segments.
    float _stopEffectSegPercentBackDistance = 0;     ///< How much of the overshoot it returns.
    float _pushForwardPreStopPercent = 0.25f;        ///< The shortfall of a push-forward, in segments.
    std::vector<StopEffectWeight> _stopEffectsWeights;
    float _stopEffectSpeed = 15;
    float _arrowStopEffectSpeed = -30;
    float _delayBeforeStop = 1;  ///< Seconds from knowing the prize to the run-up.
    /// Clips measured, not played by these names: the loop starts once the first has played, and stops before the
    /// wheel comes to rest by the second's length.
    std::string _accelSoundName, _brakeSoundName;
    float _RouletteTimeout = 15;
    std::vector<SectorConfig> _sectorConfigs;  ///< The first is for categories without their own.
    float _itemsSpawnRadius = 340;
    float _movingPointSpawnOffsetZ = 10;

    virtual std::string WheelName() const { return {}; }
    virtual void StartButtonPressed();
    /// None means the prize on show.
    virtual void CollectRewardPressed(Schema::RewardPtr reward);
    virtual void UnavailableButtonPressed() {}
    void SpinRequestSucceeded() override;
    void SpinFailed() override;

    const Property<RotationStates>& RotationState() const { return _rotationState; }
    const Property<float>& WheelCurrentPosition() const { return _wheelCurrentPosition; }
    const Property<bool>& IsSpinAvailableReactive() const;
    const std::vector<Ref<RouletteWheelItem>>& RouletteWheelItems() const { return _items; }
    const Ref<Lobby::Controller::RouletteController>& Controller() const { return _rouletteController; }
    /// The landing of the spin under way, or of the last one.
    StopEffectTypes StopEffect() const { return _stopEffectType; }
    Ref<RouletteWheelItem> ItemBefore(int index) const;

    void OnAppeared() {}
    void OnDisabled();
    void OnEnable() override;
    /// A wheel that cannot be seen holds no lock, as its page may have been left by a road that did not ask for it,
    /// and a spin that it cuts short turns no more, so its sound ends.
    void OnDisable() override;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void StopAllCoroutines() override;
    void Dispose() override;

    /// The clockwise turn, under 360, that brings lot `index` under the pointer at the top.
    float CalculateDistanceToSegmentIndex(int index) const;
    /// The turn at top speed before braking, so that braking ends on the lot `distance` away.
    static float RunUpDistance(float distance, float brakingDistance);

protected:
    virtual void OnWheelItemsCreated();
    virtual void SetErrorFreeSpin() {}
    virtual void FirstTimeSpinAnalyticsCheck(int id, bool isBoosted);
    virtual StopEffectTypes RandomizeStopEffect(int stopIndex);
    virtual void FinishedProcessingReward(const Schema::RewardPtr& reward);
    virtual void OnRotationStateChanged(RotationStates state);
    virtual void OnRewardsReceived(Schema::RewardPtr reward);
    virtual void SetRouletteController(Ref<Lobby::Controller::RouletteController> controller);

    bool ChangeRotationState(RotationStates target, bool force = false);

    ::Lifetime _lifetime;
    Ref<Audio::SoundManager> _soundManager;
    Ref<MainUIView> _mainUIView;
    Ref<Analytics::AnalyticsAggregator> _analytics;

private:
    void CreateWheelItems();
    void StartRotation();
    Routine Rotate();
    void UpdateWheelRotation(float dt);
    void SetPosition(float angle);
    void TryToStop();
    Routine StopAfterDelay();
    void ComputeRunUp();
    void ProcessReward(const Schema::RewardPtr& reward);
    void HighlightWinner();
    /// The position of the prize's lot, or none when the wheel does not show that lot.
    std::optional<int> WinnerIndex(const Schema::RewardPtr& reward) const;
    /// A prize that the wheel cannot land on is paid at once and shown in a box, and a turning wheel comes to rest.
    void PayUnshownPrize(const Schema::RewardPtr& reward);
    void ForceRewardCollection(Schema::RewardPtr reward);
    void StartTimeout();
    void StopTimeout();
    void OnTimeout();
    void ResetWheel();
    void ResetWheelState();
    /// Stands the wheel still with the prize's lot under the pointer, ready to be collected.
    void RestOnPrize(const Schema::RewardPtr& reward);
    void Lock(bool locked);
    Routine AccelerationSound();
    Routine BrakeSound(float duration);
    float SegmentDegrees() const { return 360.0f / static_cast<float>(std::max(_lotsCount, 1)); }

    Ref<PartsGestureSwitcher> _partsGestureSwitcher;
    Ref<Lobby::Controller::RewardController> _rewardController;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<Lobby::Controller::RouletteController> _rouletteController;
    Ref<DependancyContainer> _container;
    std::map<std::string, Ref<MovingPointsReceptacle>> _movingPointsReceptacles;

    Property<RotationStates> _rotationState{RotationStates::Initializing};
    Property<float> _wheelCurrentPosition{0.0f};
    Property<bool> _finishedInitializing{false};

    float _stateInitialPosition = 0, _stateDuration = 0, _rotationTimeElapsed = 0, _restTime = 0;
    int _stopIndex = 0, _winnerWheelItemIndex = 0, _lotsCount = 0;
    StopEffectTypes _stopEffectType = StopEffectTypes::Default;
    float _stopEffectDistance = 0, _brakeAfterDistance = 0;
    bool _isRewardReceived = false, _shouldStop = false, _forcingStop = false, _startRotation = false;
    bool _startButtonPressed = false, _subscribedToRewards = false;
    Schema::RewardPtr _currentReward;
    Transient<std::map<int, Subscription>> _processingReward;
    std::optional<std::vector<Schema::WheelsLotPtr>> _nextRouletteLot;
    std::vector<std::pair<StopEffectTypes, int>> _stopEffectWeightDictionary;
    std::vector<Ref<RouletteWheelItem>> _items;
    std::vector<Ref<SceneObject>> _sectors;
    float _accelAudioClipDuration = 0, _brakeAudioClipDuration = 0;
    RoutineHandle _rotationRoutine, _stoppingRoutine, _soundRoutine;
    Transient<Subscription> _timeout;
    Transient<Subscription> _initializingSubscription;
};
