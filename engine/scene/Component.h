/// A piece of behaviour or data on a scene object.
///
/// Instantiate copies a component by assignment, so it is default-constructible, and points at others with Refs, never
/// raw pointers or a captured `this` in a stored function. Set up in OnCreate, not in the constructor.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

class Collider;
struct Collision;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    /// Copies nothing: the engine gives a twin its object and its enabled flag.
    Component& operator=(const Component&) { return *this; }

    /// Throws once this is destroyed.
    SceneObject& Object() const { return *_object; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object in the scene: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    Ref<T> GetComponent() const {
        return Object().GetComponent<T>();
    }

    /// Runs the routine to its first wait. It stops when the object is deactivated, but not when this is disabled.
    /// On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `action` after this much game time, active or not, unless this is destroyed first.
    void CallAfter(double seconds, std::function<void()> action);
    void CancelDelayedCalls();

    /// Once, when the object first is active in the scene, even if this is disabled. In a new scene or copy, every
    /// OnCreate comes before the first OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before this component's first frame or physics step.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. Whatever is destroyed along with this can still be reached.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    /// Before anything is destroyed.
    virtual void OnQuit() {}
    /// The object has another parent. Unlike the rest, this also reaches inactive objects and templates.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    std::string Describe() const override;
    /// Keeps this in memory, though not in the scene, after it is destroyed.
    std::shared_ptr<Component> Memory() const { return _self.lock(); }
    std::shared_ptr<const void> KeptMemory() const override { return Memory(); }

private:
    friend class SceneObject;
    friend class detail::Stage;

    void CreateIfDue();
    /// Sends whichever of OnCreate, OnEnable and OnDisable the flags now call for.
    void Synchronise();

    Ref<SceneObject> _object;
    std::weak_ptr<Component> _self;
    const detail::ComponentType* _type = nullptr;
    std::unique_ptr<Lifetime> _routines, _delayedCalls;
    bool _enabled = true, _created = false, _started = false, _running = false, _dying = false;
    /// One bit for each hook in whose list this stands.
    unsigned _listed = 0;
};

/// Removes the component at the end of the frame, or after that much game time. Nothing happens if it is gone.
void Destroy(const Ref<Component>& component, double delaySeconds = 0);

namespace detail {
Component& TwinOn(SceneObject& copy, const Component& original);
}

/// Copies the component's whole object, and gives the component's twin.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement&&... placement) {
    SceneObject& copy = Instantiate(original.Object(), std::forward<Placement>(placement)...);
    return static_cast<T&>(detail::TwinOn(copy, original));
}

namespace detail {
template <class T>
const ComponentType& ComponentTypeOf() {
    static_assert(std::is_copy_assignable_v<T>, "wrap members that cannot be copied in Transient<>");
    // A hook that T leaves alone is never called. A private or hidden one fails the test, and so counts as overridden.
    using Inherited = void (Component::*)();
    static constexpr ComponentType type{
        .make = []() -> Component* { return new T(); },
        .assign = [](Component& to, const Component& from) { static_cast<T&>(to) = static_cast<const T&>(from); },
        .hooks = {!requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
    !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
}  // namespace detail
}
;
return type;
}
}  // namespace detail
