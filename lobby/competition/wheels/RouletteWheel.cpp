/*
 * Takes a prize wheel through a sequence of states, from the spin request through speeding up,
 * steady turning, run-up, braking and an optional stop effect to the winning lot, and then pays
 * the prize. ChangeRotationState decides which moves are allowed, OnRotationStateChanged prepares
 * the state entered, and Rotate calls UpdateWheelRotation frame by frame to work out the angle.
 * The prize arrives separately through OnRewardsReceived, and the wheel brakes once it is known. A
 * time-out or an error goes through ResetWheel back to Stay. The angle falls as the wheel turns,
 * so top speed and start acceleration must be negative and the brake positive.
 */
#include "lobby/competition/wheels/RouletteWheel.h"

#include <cmath>

#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/TextProvider.h"
#include "app/util/RandomChoice.h"
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "app/wiring/PauseManager.h"
#include "engine/World.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/ui/Image.h"
#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/competition/counters/FreeTicketButton.h"
#include "lobby/competition/wheels/RouletteWheelItem.h"
#include "lobby/controllers/RateUsBehaviour.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/RouletteController.h"
#include "lobby/controllers/RoulettesController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "lobby/screens/tips/FtueAnalyticsEvent.h"
#include "server/model/Reward.h"
#include "server/model/WheelsLot.h"
#include "ui/flights/RouletteItemMovingPoint.h"
#include "ui/flights/boosters/BoostersCollectBar.h"

using namespace Lobby::Controller;
using States = RouletteWheel::RotationStates;

namespace {

// Depends on the order of the enum values, as ChangeRotationState does, so a new state has to be
// placed where these comparisons still hold. The time-out runs only while this is true and ends
// once the wheel enters its run-up.
bool IsMoving(States state) { return state >= States::StartSpin && state <= States::ConstantRotation; }
/// A spin under way that has not landed yet.
bool IsTurning(States state) { return state >= States::StartSpin && state < States::RewardStay; }

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its input, so -30 stays
// -30 and becomes 330 by the added turn, while 400 gives 40.
float Normalized(float degrees) {
    const float rest = std::fmod(degrees, 360.0f);
    return rest < 0 ? rest + 360 : rest;
}

}  // namespace

// Needs a controller: callers check Controller() first, as the reference comes straight from it.
const Property<bool>& RouletteWheel::IsSpinAvailableReactive() const { return _rouletteController->IsSpinAvailable(); }

// The count is added before the modulo because index - 1 is negative for the first item: with 8
// items, index 0 gives (0 - 1 + 8) % 8 = 7, the last one.
Ref<RouletteWheelItem> RouletteWheel::ItemBefore(int index) const {
    if (_items.empty()) return nullptr;
    const int count = static_cast<int>(_items.size());
    return _items[(index - 1 + count) % count];
}

void RouletteWheel::OnDisabled() { Lock(false); }

void RouletteWheel::OnDisable() {
    Lock(false);
    // The loop sound belongs to a spin still under way. The state itself is left alone here, and
    // OnEnable sorts it out through ResetWheelState when the wheel is shown again.
    if (!IsTurning(_rotationState.Value())) return;
    _soundRoutine.Stop();
    if (_soundManager) _soundManager->StopSound(SoundsEnum::roulette_loop);
}

// A wheel enabled before DependencyInitialize has finished puts its reset off until
// _finishedInitializing turns true, since the reset may need the controller and the items.
void RouletteWheel::OnEnable() {
    if (_finishedInitializing.Value()) return ResetWheelState();
    _initializingSubscription =
        _finishedInitializing.First([](bool done) { return done; }).Subscribe([this] { ResetWheelState(); });
}

// ---- Start-up and layout

void RouletteWheel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _lifetime = lifetime;
    _container = dynamic_cast<DependancyContainer*>(&container);
    _partsGestureSwitcher = container.GetService<PartsGestureSwitcher>();
    _analytics = container.GetService<Analytics::AnalyticsAggregator>();
    _soundManager = container.GetService<Audio::SoundManager>();
    _rewardController = container.GetService<RewardController>();
    _userController = container.GetService<UserController>();
    _mainUIView = container.GetService<MainUIView>();
    const auto roulettes = container.GetService<RoulettesController>();
    const auto found = roulettes ? roulettes->RouletteControllers().Find(WheelName()) : nullptr;
    SetRouletteController(found ? *found : nullptr);

    _stopEffectWeightDictionary.clear();
    for (const StopEffectWeight& weight : _stopEffectsWeights) {
        // The weights are kept as a list of pairs, which would accept a repeated type, so
        // duplicates are looked for by hand and stop the set-up with an exception.
        for (const auto& [type, _] : _stopEffectWeightDictionary) {
            if (type == weight.EffectType) throw std::logic_error("a stop effect is weighted twice");
        }
        _stopEffectWeightDictionary.emplace_back(weight.EffectType, weight.Weight);
    }

    _rotationState.Subscribe([this](States state) { OnRotationStateChanged(state); }).AddTo(lifetime);
    // Setting the position property is what turns the picture; the rest of the code works with the
    // number alone.
    _wheelCurrentPosition
        .Subscribe([this](float angle) {
            if (_wheelRootTransform) _wheelRootTransform->SetLocalEulerAngles({0, 0, angle});
        })
        .AddTo(lifetime);

    // The keys are lot categories. A prize of a category not listed here, or whose receiver is
    // missing, is collected without a flight.
    _movingPointsReceptacles = {{"spin", container.GetService<SpinsCountBehaviour>()},
                                {"booster", container.GetService<BoostersCollectBar>()},
                                {"trainingTicket", container.GetService<TrainingTicketsCountBehaviour>()},
                                {"ticket", container.GetService<TicketsCountBehaviour>()},
                                {"timer", container.GetService<FreeTicketButton>()}};
    if (_rouletteController) {
        _rouletteController->WheelsSelectedLotsReset
            .Subscribe([this](bool reset) {
                if (reset) CreateWheelItems();
            })
            .AddTo(lifetime);
        CreateWheelItems();
    }

    if (_soundManager) {
        _accelAudioClipDuration = _accelSoundName.empty() ? 0 : _soundManager->GetLengthOfClip(_accelSoundName);
        _brakeAudioClipDuration = _brakeSoundName.empty() ? 0 : _soundManager->GetLengthOfClip(_brakeSoundName);
    }
    // Set last, because it releases the reset that OnEnable may have left waiting.
    _finishedInitializing.Set(true);
}

void RouletteWheel::SetRouletteController(Ref<RouletteController> controller) {
    _rouletteController = std::move(controller);
}

// Rebuilds sectors and items from the selected lots. The wheel goes back to angle 0 first, so that
// the angles below are plain multiples of the segment. With no lots the old items stay, and the
// reward subscriptions wait for a later call that has some.
void RouletteWheel::CreateWheelItems() {
    SetPosition(0);
    _stateInitialPosition = 0;
    const auto lots = _rouletteController->WheelsSelectedLots().Snapshot();
    if (lots.empty()) return;

    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (*item && _container) _container->Destroy(Ref<SceneObject>((*item)->Object()));
    }
    for (auto sector = _sectors.rbegin(); sector != _sectors.rend(); ++sector) {
        if (*sector && _container) _container->Destroy(*sector);
    }
    _items.clear();
    _sectors.clear();

    _lotsCount = static_cast<int>(lots.size());
    const float segment = SegmentDegrees();
    for (int i = 0; i < _lotsCount; ++i) {
        const Schema::WheelsLotPtr& lot = lots[i];
        // A null lot still gets an item, with id 0 and empty texts, so that an item's place in
        // _items stays equal to its lot index. The landing arithmetic relies on that.
        const std::string category = lot ? lot->Category : "";
        const float angle = segment * static_cast<float>(i) + _wheelCurrentPosition.Value();

        if (!_sectorConfigs.empty()) {
            // The first configuration doubles as the fallback for a category that has none of its
            // own.
            const SectorConfig* config = &_sectorConfigs.front();
            for (const SectorConfig& candidate : _sectorConfigs) {
                if (candidate.Category == category) {
                    config = &candidate;
                    break;
                }
            }
            if (config->Template) {
                SceneObject& sector = _container->Instantiate(*config->Template, _wheelRootTransform, false);
                sector.SetLocalPosition(Vec3(0));
                sector.SetLocalEulerAngles({0, 0, angle});
                // A radially filled picture is cut to its segment and centred on the lot.
                if (const auto wedge = sector.GetComponentInChildren<Image>();
                    wedge && wedge->FillMethod() == Image::Fill::Clockwise) {
                    // With 8 lots the fill is 0.125, a wedge of 45 degrees. It is drawn clockwise
                    // from the sector's own angle, so turning the sector back by 22.5 degrees
                    // leaves half of the wedge on either side of the lot.
                    wedge->SetFillAmount(1.0f / static_cast<float>(_lotsCount));
                    sector.SetLocalEulerAngles({0, 0, angle + segment / 2});
                }
                sector.SetActive(true);
                _sectors.push_back(sector);
            }
        }

        if (!_wheelItemTemplate) continue;
        const float radians = glm::radians(angle);
        // Places the item on a circle, counted anticlockwise from the top: angle 0 gives (0,
        // radius) and 90 degrees gives (-radius, 0). Turning the wheel by minus an item's angle
        // therefore brings that item to the top.
        const Vec3 local{-std::sin(radians) * _itemsSpawnRadius, std::cos(radians) * _itemsSpawnRadius, 0};
        SceneObject& made = _container->Instantiate(_wheelItemTemplate->Object(), _wheelRootTransform, false);
        made.SetLocalPosition(local);
        made.SetLocalEulerAngles({0, 0, angle});
        made.SetActive(true);
        const Ref<RouletteWheelItem> item = made.GetComponent<RouletteWheelItem>();
        item->Init(lot ? lot->Id : 0, i, category, lot ? lot->Material : "", lot ? lot->Count : 0);
        item->Default();
        _items.push_back(item);
    }
    OnWheelItemsCreated();
}

// CreateWheelItems runs again whenever the lots are reset. Without the flag each rebuild would add
// another pair of subscriptions, and one reward would be handled several times.
void RouletteWheel::OnWheelItemsCreated() {
    if (_subscribedToRewards) return;
    _subscribedToRewards = true;
    _rouletteController->Reward()
        .Subscribe([this](const Schema::RewardPtr& reward) { OnRewardsReceived(reward); })
        .AddTo(_lifetime);
    _rouletteController->RewardError()
        .Subscribe([this](bool error) {
            if (error) ChangeRotationState(States::RewardError);
        })
        .AddTo(_lifetime);
}

// The degrees the wheel still has to turn, less whole turns, to bring an item to the top. With
// 45-degree segments, index 3 and the wheel at -90, that is 135 - 90 = 45.
float RouletteWheel::CalculateDistanceToSegmentIndex(int index) const {
    return Normalized(SegmentDegrees() * static_cast<float>(index) + _wheelCurrentPosition.Value());
}

// How far to go at top speed before braking so that both stretches end on the target. If braking
// needs more than the distance left, whole turns are added: distance 45 and braking 900 lack 855,
// which rounds up to 1080 and leaves a run-up of 225. Together they make 1125, or 45 plus three
// turns.
float RouletteWheel::RunUpDistance(float distance, float brakingDistance) {
    if (distance >= brakingDistance) return distance - brakingDistance;
    const float shortfall = brakingDistance - distance;
    return std::ceil(shortfall / 360.0f) * 360.0f - shortfall;
}

// ---- States

bool RouletteWheel::ChangeRotationState(States target, bool force) {
    // Moves normally go upwards in enum order. The exceptions are a forced change, the return to
    // Stay from one of the three reward states, and RewardError, which is accepted from any other
    // state. A change to the present state is refused, so its handler does not run again; callers
    // that depend on that handler's clean-up have to allow for this.
    const States current = _rotationState.Value();
    if (target == current) return false;
    const bool fromReward =
        target == States::Stay &&
        (current == States::RewardStay || current == States::RewardCollect || current == States::RewardError);
    if (!(target > current || force || fromReward || target == States::RewardError)) return false;
    _rotationState.Set(target);
    return true;
}

// Prepares the state just entered. The present angle becomes the base from which
// UpdateWheelRotation computes, and _stateDuration is set for the states that end by time. Some
// cases change the state again from in here, so a nested call may have finished before the clock
// is cleared at the end.
void RouletteWheel::OnRotationStateChanged(States state) {
    _startButtonPressed = false;
    _stateInitialPosition = _wheelCurrentPosition.Value();
    switch (state) {
        case States::Stay:
            StopTimeout();
            // These flags describe a single spin. Left set, _startRotation would make the next
            // StartRotation return at once, and the other two would let the wheel brake before its
            // new prize is known.
            _forcingStop = _isRewardReceived = _shouldStop = _startRotation = false;
            Lock(false);
            break;
        case States::StartSpin: _rouletteController->RequestReward(Ref<IRouletteWheel>(*this)); break;
        case States::Acceleration:
            // Time to reach top speed from rest: -600 degrees per second at -300 per second
            // squared takes 2 seconds. Both values need the same sign, or the duration turns
            // negative and the clamp on it has no valid range.
            _stateDuration = _wheelMaxRotationSpeed / _wheelStartVelocity;
            _soundRoutine.Stop();
            if (Object().ActiveInHierarchy()) _soundRoutine = StartRoutine(AccelerationSound());
            break;
        case States::ConstantRotation: TryToStop(); break;
        case States::PreBrake: ComputeRunUp(); break;
        case States::Deceleration:
            _stateDuration = -_wheelMaxRotationSpeed / _wheelBrakeVelocity;
            // Also ends an AccelerationSound still waiting for its first clip, which would
            // otherwise start the loop while the wheel is braking.
            _soundRoutine.Stop();
            if (Object().ActiveInHierarchy()) _soundRoutine = StartRoutine(BrakeSound(_stateDuration));
            break;
        case States::StopEffect:
            if (_stopEffectType == StopEffectTypes::MoveByArrow) {
                // The arrow speed must be negative for this duration to be positive; the wheel
                // then goes on in its turning direction for the last segment. PushBack uses a
                // positive speed and so turns the other way.
                _stateDuration = -(_stopEffectDistance / _arrowStopEffectSpeed);
                if (const auto before = ItemBefore(_stopIndex)) before->HighLight();
            } else if (_stopEffectType == StopEffectTypes::PushBack) {
                _stateDuration = _stopEffectDistance * _stopEffectSegPercentBackDistance / _stopEffectSpeed;
            } else {
                _stateDuration = 0;
            }
            break;
        case States::RewardStay:
            if (_forcingStop) {
                ChangeRotationState(States::Stay, true);
            } else {
                HighlightWinner();
                // Frees the page while the prize waits to be collected; RewardCollect locks it
                // again.
                Lock(false);
            }
            break;
        case States::RewardCollect: Lock(true); break;
        case States::RewardError: ResetWheel(); break;
        default: break;
    }
    _rotationTimeElapsed = 0;
}

// ---- Spinning

void RouletteWheel::StartButtonPressed() {
    // Ignores a second press until the state changes, which clears the flag.
    if (_startButtonPressed || !_rouletteController) return;
    _startButtonPressed = true;
    // Set before the state change, as entering StartSpin sends the reward request through this
    // same controller. CollectRewardPressed reads the flag again for analytics.
    _rouletteController->Is2XReward = _userController && _userController->IsTrainingBoostAvailable(WheelName());
    Lock(true);
    StopTimeout();
    ChangeRotationState(States::StartSpin);
}

void RouletteWheel::SpinRequestSucceeded() {
    StartRotation();
    // The wheel is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while the lambda object is gone at the end of the statement. The wheel may be
    // gone after the wait, hence the test. The new lots are only stored, so the spin under way
    // still lands on the lots it started with.
    [](Ref<RouletteWheel> wheel) -> Task<> {
        auto lots = co_await wheel->_rouletteController->GetRouletteWheelLots();
        if (wheel) wheel->_nextRouletteLot = std::move(lots);
    }(*this);
}

// The handler of RewardError resets the wheel and moves it on to Stay, so the error state does not
// last.
void RouletteWheel::SpinFailed() { ChangeRotationState(States::RewardError); }

void RouletteWheel::StartRotation() {
    // Both SpinRequestSucceeded and an arriving reward call this, in either order, and the first
    // one starts the rotation. Entering Stay clears the flag for the next spin.
    if (_startRotation) return;
    _startRotation = true;
    StopTimeout();
    StartTimeout();
    // A hidden wheel cannot turn. The time-out counts on, and a prize that comes meanwhile waits for the wheel to be
    // shown again.
    if (!Object().ActiveInHierarchy()) return;
    // The last spin's rotation may not have seen its end yet, when this one follows in the frame of its collect.
    _rotationRoutine.Stop();
    _rotationRoutine = StartRoutine(Rotate());
}

// Drives the wheel until it rests or shows its prize. While the game is paused the routine keeps
// waiting frame by frame without moving the wheel.
Routine RouletteWheel::Rotate() {
    if (_forcingStop) {
        ChangeRotationState(States::Stay, true);
        co_return;
    }
    ChangeRotationState(States::Acceleration);
    while (true) {
        const States state = _rotationState.Value();
        if (state == States::Stay || state == States::RewardStay || state == States::RewardCollect) co_return;
        if (!PauseManager::IsPaused()) {
            UpdateWheelRotation(Time::Delta() + _restTime);
            _restTime = 0;
        }
        co_await NextFrame{};
    }
}

void RouletteWheel::SetPosition(float angle) { _wheelCurrentPosition.Set(angle); }

// Computes the angle from the state's starting angle and the time spent in it instead of adding up
// small steps, so frame rate does not shift the landing. Timed states clamp that time, so the
// frame that leaves a state first sets its exact end angle.
void RouletteWheel::UpdateWheelRotation(float dt) {
    const States state = _rotationState.Value();
    // The angle comes from the time already spent in the state; this frame's step is counted after it.
    const float elapsed = _rotationTimeElapsed;
    const auto clamped = [this, elapsed] { return std::clamp(elapsed, 0.0f, _stateDuration); };
    const auto advance = [this](float speed, float acceleration, float t) {
        SetPosition(_stateInitialPosition + speed * t + acceleration * t * t / 2);
    };
    const auto leave = [this, elapsed](States next, bool force, bool keepRest) {
        if (keepRest) _restTime = elapsed - _stateDuration;
        ChangeRotationState(next, force);
    };
    float rate = 1;  // How fast the state's own clock runs against game time.
    switch (state) {
        case States::Acceleration:
            advance(0, _wheelStartVelocity, clamped());
            if (elapsed > _stateDuration) leave(States::ConstantRotation, false, true);
            break;
        // There is no way out by time here. The wheel turns on until StopAfterDelay starts the
        // run-up, or a time-out or reset ends the spin.
        case States::ConstantRotation: advance(_wheelMaxRotationSpeed, 0, elapsed); break;
        case States::PreBrake:
            advance(_wheelMaxRotationSpeed, 0, clamped());
            if (elapsed > _stateDuration) leave(States::Deceleration, false, true);
            break;
        case States::Deceleration:
            // The curve changes the pace of the braking but not its length, as the angle still
            // depends only on the state's clock. It has to stay above zero, or that clock stands
            // still and the braking does not end.
            rate = _brakeTimeCurve.Evaluate(_stateDuration > 0 ? std::clamp(elapsed / _stateDuration, 0.0f, 1.0f) : 1);
            advance(_wheelMaxRotationSpeed, _wheelBrakeVelocity, clamped());
            if (elapsed <= _stateDuration) break;
            if (_stopEffectType != StopEffectTypes::Default) {
                leave(States::StopEffect, false, true);
            } else if (_forcingStop) {
                // Forced, as a lower state is refused otherwise and the wheel would brake for ever.
                leave(States::Stay, true, true);
            } else {
                leave(States::RewardStay, false, true);
            }
            break;
        case States::StopEffect: {
            // A zero duration would divide by zero in the next line, so an effect without movement
            // is treated as finished at once.
            const bool instant = std::abs(_stateDuration) < 1e-5f;
            rate = _stopEffectTimeCurve.Evaluate(instant ? 0 : std::clamp(elapsed / _stateDuration, 0.0f, 1.0f));
            const float speed =
                _stopEffectType == StopEffectTypes::MoveByArrow ? _arrowStopEffectSpeed : _stopEffectSpeed;
            if (!instant) advance(speed, 0, clamped());
            // Without a prize the wheel can only fall back to rest by force, for the same reason.
            if (instant || elapsed > _stateDuration) {
                leave(_isRewardReceived ? States::RewardStay : States::Stay, !_isRewardReceived, false);
            }
            break;
        }
        default: break;
    }
    // Whatever state the wheel is in now, the step counts at the rate of the state it was in.
    _rotationTimeElapsed += dt * rate;
}

// Starts the stop once the order to stop and the prize are both there. It is called when either
// may have changed and again on reaching top speed; a repeated call restarts the delay, so only
// one stop is pending. Once the run-up has begun it does nothing.
void RouletteWheel::TryToStop() {
    if (!_shouldStop || !_isRewardReceived) return;
    const States state = _rotationState.Value();
    if (state != States::StartSpin && state != States::Acceleration && state != States::ConstantRotation) return;
    _stoppingRoutine.Stop();
    if (Object().ActiveInHierarchy()) _stoppingRoutine = StartRoutine(StopAfterDelay());
}

Routine RouletteWheel::StopAfterDelay() {
    co_await Seconds(_delayBeforeStop);
    // The run-up assumes top speed, so a wheel still speeding up gets there first rather than jumping to it.
    co_await WaitUntil([this] { return _rotationState.Value() != States::Acceleration; });
    ChangeRotationState(States::PreBrake);
}

// Plans the landing at the moment the run-up starts. With top speed -600 and brake 200, braking
// takes 3 seconds and 900 degrees. For a lot 45 degrees away the run-up is 225, which lasts 225 /
// 600 = 0.375 seconds. _stopIndex and _stopEffectType must be settled before this.
void RouletteWheel::ComputeRunUp() {
    StopTimeout();
    const float distance = CalculateDistanceToSegmentIndex(_stopIndex);
    const float brakeTime = _wheelMaxRotationSpeed / -_wheelBrakeVelocity;
    const float brakingDistance = _wheelBrakeVelocity / 2 * brakeTime * brakeTime;
    float runUp = RunUpDistance(distance, brakingDistance);
    const float segment = SegmentDegrees();
    switch (_stopEffectType) {
        case StopEffectTypes::MoveByArrow:
            _stopEffectDistance = segment;
            // Brakes one segment early and leaves that segment to the arrow effect: a run-up of
            // 225 becomes 180 with 45-degree segments.
            runUp -= segment;
            break;
        case StopEffectTypes::PushForward:
            _stopEffectDistance = segment * _pushForwardPreStopPercent;
            runUp -= _stopEffectDistance;
            break;
        case StopEffectTypes::PushBack:
            _stopEffectDistance = segment * _stopEffectSegPercentForwardDistance;
            // Lets the wheel run past the lot by this distance; the stop effect then turns it back
            // by a set share of it.
            runUp += _stopEffectDistance;
            break;
        default: _stopEffectDistance = 0; break;
    }
    // Only the whole turn matters for the landing, and the run-up cannot go backwards.
    if (runUp < 0) runUp += 360;
    _brakeAfterDistance = _forcingStop ? 0 : runUp;
    _stateDuration = _forcingStop ? 0 : runUp / -_wheelMaxRotationSpeed;
}

// ---- Rewards

void RouletteWheel::OnRewardsReceived(Schema::RewardPtr reward) {
    // An id in _processingReward is already waiting for its wheel, so a repeated notice of the
    // same reward is dropped.
    if (!reward || _processingReward->contains(reward->Id)) return;
    switch (_rotationState.Value()) {
        case States::StartSpin: {
            StartRotation();
            (*_processingReward)[reward->Id] = _rotationState
                                                   .First([](States state) {
                                                       // Holds the prize back until the wheel has reached
                                                       // top speed. Any later state passes as well,
                                                       // including Stay after a reset, and ProcessReward
                                                       // would then pay the prize at once. Code that resets
                                                       // the wheel but wants to keep the prize has to
                                                       // remove this entry first.
                                                       return state != States::Initializing &&
                                                              state != States::Acceleration &&
                                                              state != States::StartSpin;
                                                   })
                                                   .Subscribe([this, reward] {
                                                       _shouldStop = true;
                                                       TryToStop();
                                                       ProcessReward(reward);
                                                   });
            // Remembered so that a time-out or a hide in mid-spin can still hand the prize over.
            _currentReward = reward;
            break;
        }
        // Before the wheel has come to its first rest there is nothing to land on, so the prize
        // goes to the message box.
        case States::Initializing: ForceRewardCollection(reward); break;
        default:
            _currentReward = reward;
            ProcessReward(reward);
            break;
    }
}

void RouletteWheel::ProcessReward(const Schema::RewardPtr& reward) {
    if (!reward || _rouletteController->WheelsSelectedLots().Count() == 0) return FinishedProcessingReward(reward);
    const std::optional<int> winner = WinnerIndex(reward);
    if (!winner) return PayUnshownPrize(reward);
    // The winner is known before anything pays out, also when the wheel stands still.
    _winnerWheelItemIndex = _stopIndex = *winner;

    const States state = _rotationState.Value();
    if (state == States::Stay || state == States::RewardError || state == States::Initializing) {
        return CollectRewardPressed(reward);
    }
    // The effect is drawn before TryToStop, because the run-up that follows is measured for it.
    _stopEffectType = RandomizeStopEffect(_stopIndex);
    _isRewardReceived = _shouldStop = true;
    TryToStop();
}

// When the draw yields nothing the effect is Default, and the wheel goes from braking straight to
// its prize.
RouletteWheel::StopEffectTypes RouletteWheel::RandomizeStopEffect(int /*stopIndex*/) {
    return RandomWeight::Randomize(_stopEffectWeightDictionary).value_or(StopEffectTypes::Default);
}

void RouletteWheel::HighlightWinner() {
    if (!_isRewardReceived || _items.empty()) return;
    // The arrow effect lit the item before the winner on its way in, so that one is put back
    // first.
    if (_stopEffectType == StopEffectTypes::MoveByArrow) {
        if (const auto before = ItemBefore(_stopIndex)) before->Default();
    }
    if (_winnerWheelItemIndex < static_cast<int>(_items.size()) && _items[_winnerWheelItemIndex]) {
        _items[_winnerWheelItemIndex]->HighLight();
    }
}

// Pays the given reward, or the current one if null, and lets it fly to its counter. From
// RewardStay the wheel stays in RewardCollect until the flight ends; with no item, receiver or
// template for a flight it finishes at once. The reward comes by value, as _currentReward is
// cleared before the work is over.
void RouletteWheel::CollectRewardPressed(Schema::RewardPtr reward) {
    if (!reward) reward = _currentReward;
    if (!reward) return;
    StopTimeout();
    if (_rotationState.Value() == States::RewardError) {
        SetErrorFreeSpin();
        FinishedProcessingReward(reward);
        ChangeRotationState(States::Stay);
        return;
    }
    if (_rotationState.Value() == States::RewardStay) ChangeRotationState(States::RewardCollect);

    const int amount = std::abs(_rouletteController->CollectReward(reward));
    const Ref<RouletteWheelItem> winner =
        _winnerWheelItemIndex < static_cast<int>(_items.size()) ? _items[_winnerWheelItemIndex] : nullptr;
    // Captures copies, since it usually runs after this method has returned. The winner can be
    // null when there was no item to show.
    const auto finish = [this, reward, winner] {
        FinishedProcessingReward(reward);
        if (winner) winner->Default();
        ChangeRotationState(States::Stay);
    };
    if (!winner) return finish();
    winner->Hide();

    const auto found = _movingPointsReceptacles.find(winner->Category());
    const Ref<MovingPointsReceptacle> receptacle = found != _movingPointsReceptacles.end() ? found->second : nullptr;
    if (!receptacle || !_movingPointTemplate || !_container) return finish();

    const Vec3 start = winner->Object().Position() - Vec3(0, 0, _movingPointSpawnOffsetZ);
    RouletteItemMovingPoint& flight = Instantiate(*_movingPointTemplate, start, NoRotation, Ref(Object()));
    _container->Appropriate(flight.Object());
    flight.Configure(winner->MaterialName(), winner->Category(), amount, winner->Category() == "timer" ? 1 : amount);
    // Subscribed before the flight is submitted, so that an early completion would not be missed.
    flight.OnMovingCompleteObservable()
        .First()
        .Subscribe([finish] {
            finish();
            if (RatingPrompt::Instance()) RateUsBehaviour::ShowDialog();
        })
        .AddTo(_lifetime);
    receptacle->Submit(flight);
    FirstTimeSpinAnalyticsCheck(winner->LotId(), _rouletteController->Is2XReward);
}

// Closes the book on a prize and brings in the lots stored during the spin. Null is accepted and
// still does the rest. Because _currentReward is cleared, a caller that uses the reward afterwards
// must hold its own reference.
void RouletteWheel::FinishedProcessingReward(const Schema::RewardPtr& reward) {
    if (reward) _processingReward->erase(reward->Id);
    _currentReward = nullptr;
    if (_nextRouletteLot) {
        _rouletteController->ProcessNewWheelLots(std::move(*_nextRouletteLot));
        // Moving from an optional's value leaves the optional engaged, so without the reset the
        // next prize would hand over the emptied lots again.
        _nextRouletteLot.reset();
    }
}

void RouletteWheel::FirstTimeSpinAnalyticsCheck(int id, bool isBoosted) {
    MainEventHandler::AddToEventStream(
        Ftue::FtueAnalyticsSpinData(id, false, Ftue::FtueAnalyticsEvent::AnalyticsEvent::FirstFreeSpin, isBoosted));
}

// Finds the item for the lot id in the reward's source data. Nothing is returned if the controller
// does not know the lot or no item carries it; if several items carry the id, the first one wins.
std::optional<int> RouletteWheel::WinnerIndex(const Schema::RewardPtr& reward) const {
    const int lotId = RewardController::GetSourceData<int>("id", reward);
    if (!_rouletteController->GetLotById(lotId)) return std::nullopt;
    const auto winner =
        std::ranges::find_if(_items, [lotId](const auto& item) { return item && item->LotId() == lotId; });
    return winner == _items.end() ? std::nullopt : std::optional((*winner)->Index());
}

// Pays a prize that has no item on the wheel. The reward is finished before the reset, so
// ResetWheelState finds no current prize to rest on. When RestOnPrize calls this the wheel is
// already at Stay, so the two do not call each other in a circle.
void RouletteWheel::PayUnshownPrize(const Schema::RewardPtr& reward) {
    _rouletteController->CollectReward(reward);
    FinishedProcessingReward(reward);
    // The box's collect finds the prize paid already, and only closes it.
    ForceRewardCollection(reward);
    if (IsTurning(_rotationState.Value())) ResetWheelState();
}

// Hands the prize to a message box. The reward has to come by value, as OnTimeout passes
// _currentReward, which the first line clears. Removing the waiting entry matters there too: the
// error state that follows would otherwise trigger it and collect the prize a second time.
void RouletteWheel::ForceRewardCollection(Schema::RewardPtr reward) {
    _currentReward = nullptr;
    if (!reward) return;
    // The box takes the prize over, so the wheel no longer waits to land on it.
    _processingReward->erase(reward->Id);
    RewardInboxMessageEvent message;
    message.text = TextProvider::Translate(LocalizationKeys::Reward_Popup_Message_Roulette);
    message.reward = reward;
    message.bottom_text = TextProvider::Translate(LocalizationKeys::Reward_Popup_Collect_Message);
    message.buttonLabels = {TextProvider::Translate(LocalizationKeys::Button_Reward_Popup_Collect)};
    // Captures the reward controller and the id instead of the wheel, so the button works even if
    // the wheel is gone by then.
    message.onComplete = {[rewards = _rewardController, id = reward->Id] {
        if (rewards) rewards->CollectNoAwait(id, true);
    }};
    MainEventHandler::AddToEventStream(std::move(message));
}

// ---- Time-out, reset, locks and sound

void RouletteWheel::StartTimeout() {
    // Not a routine of the wheel's: the time-out counts on while the wheel is hidden or its page parked.
    *_timeout = EveryFrame()
                    .Subscribe([this, counted = 0.0f]() mutable {
                        if (!IsMoving(_rotationState.Value())) return StopTimeout();
                        if (counted >= _RouletteTimeout) {
                            StopTimeout();
                            return OnTimeout();
                        }
                        // Time spent paused or without focus does not count towards the limit.
                        if (!PauseManager::IsPaused() && World::Current().HasFocus()) counted += Time::Delta();
                    })
                    .AlsoEndWith(_lifetime);
}

void RouletteWheel::StopTimeout() { _timeout->Dispose(); }

void RouletteWheel::OnTimeout() {
    if (_currentReward) {
        ForceRewardCollection(_currentReward);
    } else {
        MessageEvent message;
        message.text = TextProvider::Translate(LocalizationKeys::Error_Roulette_Timeout);
        message.buttonLabels = {TextProvider::Translate(LocalizationKeys::Button_OK)};
        MainEventHandler::AddToEventStream(std::move(message));
    }
    // Either way the wheel gives up, rather than turning on and holding the page.
    SpinFailed();
}

// Stops the routines and sound of a spin and tries to return to Stay. That last step succeeds
// after RewardError but is refused in mid-spin, where ResetWheelState forces it.
void RouletteWheel::ResetWheel() {
    _startButtonPressed = false;
    StopTimeout();
    _rotationRoutine.Stop();
    _forcingStop = true;
    // A stop still waiting for its delay would otherwise move the resting wheel into the run-up,
    // since that is a step upwards and so allowed.
    _stoppingRoutine.Stop();
    // A wheel that gives up stands at once, so its sound ends with it rather than looping on.
    _soundRoutine.Stop();
    if (_soundManager) _soundManager->StopSound(SoundsEnum::roulette_loop);
    _stopEffectType = StopEffectTypes::Default;
    ChangeRotationState(States::Stay);
}

void RouletteWheel::ResetWheelState() {
    const States state = _rotationState.Value();
    // A prize on show or in flight is left for its own collect to finish.
    if (state == States::RewardStay || state == States::RewardCollect) return;
    // A spin whose request is still out waits for its answer, which turns the wheel or gives the spin back. Reset, it
    // would offer a second spin, and a second spend, for the one under way.
    if (state == States::StartSpin && !_startRotation) return Lock(true);
    // A spin cut short by a hide keeps the prize that it had learnt, and the wheel comes to rest on it.
    const Schema::RewardPtr prize = IsTurning(state) ? std::exchange(_currentReward, nullptr) : nullptr;
    // Removed before the reset, whose change to Stay would set off the waiting handler and collect
    // the prize.
    if (prize) _processingReward->erase(prize->Id);
    ResetWheel();
    Lock(false);
    // If the wheel was already at Stay, ResetWheel's state change was refused and no handler
    // cleared this flag. Left set, it would make Rotate end the next spin as soon as it began.
    _forcingStop = false;
    ChangeRotationState(States::Stay, true);
    if (prize) RestOnPrize(prize);
}

// Puts the wheel on its prize without turning: index 3 with 45-degree segments gives -135, which
// brings that item to the top. _isRewardReceived is set before the state change, as
// HighlightWinner does nothing without it. It has to follow the change to Stay, which clears that
// flag.
void RouletteWheel::RestOnPrize(const Schema::RewardPtr& reward) {
    _currentReward = reward;
    const std::optional<int> winner = WinnerIndex(reward);
    if (!winner) return PayUnshownPrize(reward);
    _winnerWheelItemIndex = _stopIndex = *winner;
    _stopEffectType = StopEffectTypes::Default;
    _isRewardReceived = true;
    SetPosition(-SegmentDegrees() * static_cast<float>(_stopIndex));
    ChangeRotationState(States::RewardStay);
}

void RouletteWheel::Lock(bool locked) {
    if (!_partsGestureSwitcher) return;
    if (locked) {
        // Removed before it is added, so that repeated locks leave one entry for a single unlock
        // to take away.
        _partsGestureSwitcher->RemoveLocker(this);
        _partsGestureSwitcher->AddLocker(this);
    } else {
        _partsGestureSwitcher->RemoveLocker(this);
    }
}

Routine RouletteWheel::AccelerationSound() {
    if (!_soundManager) co_return;
    _soundManager->PlaySound(SoundsEnum::roulette_start);
    co_await RealSeconds(_accelAudioClipDuration);
    _soundManager->PlaySound(SoundsEnum::roulette_loop, PlayModes::Loop);
}

Routine RouletteWheel::BrakeSound(float duration) {
    if (!_soundManager) co_return;
    // Ends the loop one brake clip's length before the wheel stands: 3 seconds of braking and a
    // clip of 1.2 give a wait of 1.8. A clip longer than the braking ends it at once.
    co_await Seconds(std::max(0.0f, duration - _brakeAudioClipDuration));
    _soundManager->StopSound(SoundsEnum::roulette_loop);
}

void RouletteWheel::StopAllCoroutines() {
    _rotationRoutine.Stop();
    _stoppingRoutine.Stop();
    _soundRoutine.Stop();
}

void RouletteWheel::Dispose() {
    Lock(false);
    // The waiting rewards listen to the rotation state, so they are dropped before that property
    // is disposed.
    _processingReward->clear();
    _rotationState.Dispose();
    _wheelCurrentPosition.Dispose();
    _rotationRoutine.Stop();
}
