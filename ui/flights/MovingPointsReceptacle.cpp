/*
 * Takes flights in, keeps a list of those under way and clears them up. Submit lists a flight,
 * ties the hooks to its events and starts it. Its completion leads to DestroyFlight, and the
 * second callback of that subscription runs OnSubmitComplete and then takes the flight off the
 * list. The list's count tells the first and the last flight apart, so the order of adding,
 * calling hooks and removing matters.
 */
#include "ui/flights/MovingPointsReceptacle.h"

#include "app/audio/SoundManager.h"
#include "app/wiring/DependancyContainer.h"
#include "ui/flights/MovingPoint.h"
#include "ui/widgets/CanvasExtension.h"

namespace {

constexpr int RaisedOrder = 2;
constexpr auto RaisedLayer = "OnTopOfEverything";

}  // namespace

void MovingPointsReceptacle::Submit(MovingPoint& flight) {
    if (!Object().ActiveSelf()) {
        Object().SetActive(true);
        _needDisableOnSubmitComplete = true;
    }
    const Ref<MovingPoint> submitted = flight;
    // Listed before OnSubmit, which takes a count of 1 to mean that this is the first flight.
    _movingPoints.Add(submitted);
    flight.Object().SetParent(Object());
    const Vec3 target = MovingRect().Position();
    // The hooks subscribe before the start, because a flight may raise its first events from
    // OnMovingStarted, as ScoreItemMovingPoint does.
    OnSubmit(flight);
    flight.StartMoving(target);

    const auto onDisposed = [this, submitted] {
        if (!IsAlive()) return;
        // Runs before the removal, so that the hook can still count this flight. With two under
        // way, the first to end sees 2 and the second sees 1.
        if (submitted) OnSubmitComplete(*submitted);
        _movingPoints.Remove(submitted);
    };
    // Listening begins after StartMoving, so a flight must not end inside that call.
    flight.OnMovingCompleteObservable()
        .Subscribe([this, submitted] { DestroyFlight(submitted); }, onDisposed)
        .AddTo(_lifetime);
}

int MovingPointsReceptacle::GetSumOfDeltas() const {
    int sum = 0;
    for (const auto& flight : _movingPoints) {
        // Flights that are gone count as nothing, and an empty list gives 0.
        if (flight) sum = WrappingAdd(sum, flight->CountDelta);
    }
    return sum;
}

void MovingPointsReceptacle::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    // Null for another kind of container, and then DestroyFlight does nothing.
    Container = dynamic_cast<DependancyContainer*>(&container);
    _lifetime = lifetime;
    _soundManager = container.GetService<Audio::SoundManager>();
    _movingPoints.CountChanged()
        .Subscribe([this] {
            if (IsAlive()) OnMovingPointsCountChange();
        })
        .AddTo(lifetime);
}

void MovingPointsReceptacle::Dispose() {
    // A snapshot, because the loop removes entries from the list itself.
    for (const auto& flight : _movingPoints.Snapshot()) {
        DestroyFlight(flight);
        _movingPoints.Remove(flight);
    }
}

void MovingPointsReceptacle::OnSubmit(MovingPoint& flight) {
    // Flights that join later share the canvas of the first. OnSubmitComplete takes it away with
    // the last.
    if (_movingPoints.Count() == 1) CanvasExtension::AddCanvas(Object(), RaisedOrder, false, RaisedLayer);
    flight.OnFirstDeltaStartObservable().Subscribe([this] { OnFirstPieceStart(); }).AddTo(_lifetime);
    flight.OnDeltaStartObservable().Subscribe([this](int delta) { OnPieceStart(delta); }).AddTo(_lifetime);
    flight.OnDeltaCompleteObservable().Subscribe([this](int delta) { OnPieceComplete(delta); }).AddTo(_lifetime);
    Play(_startSubmitSoundName1);
}

void MovingPointsReceptacle::OnSubmitComplete(MovingPoint&) {
    const bool isLast = _movingPoints.Count() == 1;
    if (isLast) CanvasExtension::RemoveCanvas(Object());
    Play(_completeSubmitSoundName1);
    // The flag is read and cleared only at the last flight. Clearing it keeps a receptacle that is
    // already visible at the next Submit from being hidden afterwards.
    if (isLast && std::exchange(_needDisableOnSubmitComplete, false)) Object().SetActive(false);
}

void MovingPointsReceptacle::Play(const SoundRegistryBind& sound) const {
    if (_soundManager && !sound.IsEmpty()) _soundManager->PlaySound(sound.GetValue());
}

void MovingPointsReceptacle::DestroyFlight(const Ref<MovingPoint>& flight) {
    if (flight && Container) Container->Destroy(flight->Object());
}
