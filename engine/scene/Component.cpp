/*
 * Keeps a component's hooks in step with its flags and its object's state, and owns its routines
 * and delayed calls. Changes of state meet in `Synchronise`, which compares what should run with
 * what does, so repeating it sends no hook twice.
 */
#include "engine/scene/Component.h"

#include "engine/World.h"
#include "engine/scene/Stage.h"
#include "engine/time/Timers.h"

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _created) Synchronise();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !Object().ActiveInHierarchy()) return {};
    if (!_routines) _routines = std::make_unique<Lifetime>();
    return std::move(routine).Start([this](Subscription running) { _routines->Add(std::move(running)); });
}

void Component::StopAllRoutines() {
    if (_routines) _routines->Clear();
}

void Component::CallAfter(double seconds, std::function<void()> action) {
    if (!IsAlive()) return;
    if (!_delayedCalls) _delayedCalls = std::make_unique<Lifetime>();
    // Kept apart from the routines, so deactivating the object leaves the call pending.
    After(seconds).Subscribe([this, action] { Guarded(this, action); }).AddTo(*_delayedCalls);
}

void Component::CancelDelayedCalls() {
    if (_delayedCalls) _delayedCalls->Clear();
}

std::string Component::Describe() const {
    return _object ? _object->Path() + " (" + Tracked::Describe() + ")" : Tracked::Describe();
}

void Component::CreateIfDue() {
    if (_created || _dying || !Object().ActiveInHierarchy()) return;
    // Set before the hook, so a SetEnabled inside OnCreate cannot bring on a second OnCreate.
    _created = true;
    Guarded(this, [this] { OnCreate(); });
}

void Component::Synchronise() {
    if (!IsAlive()) return;
    CreateIfDue();
    // Worked out after OnCreate, which may have changed the flag. A disabled component on an
    // active object is thus created but not enabled.
    const bool shouldRun = _enabled && !_dying && Object().ActiveInHierarchy();
    if (shouldRun != _running) {
        _running = shouldRun;
        if (shouldRun) World::Use<detail::Stage>().List(*this);
        Guarded(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
    }
    // Asked again, outside the comparison, as a disabled component may have routines too.
    if (!Object().ActiveInHierarchy()) StopAllRoutines();
}

void Destroy(const Ref<Component>& component, double delaySeconds) {
    if (!component) return;
    if (delaySeconds <= 0) return World::Use<detail::Stage>().Doom(*component);
    After(delaySeconds).Subscribe([component] { Destroy(component); }).AddTo(*component);
}

Component& detail::TwinOn(SceneObject& copy, const Component& original) {
    const auto& siblings = original.Object().Components();
    // Twins match by place: the third component's twin is the copy's third, so both lists must
    // have the same order.
    const auto found = std::ranges::find(siblings, &original, &std::shared_ptr<Component>::get);
    return *copy.Components().at(found - siblings.begin());
}
