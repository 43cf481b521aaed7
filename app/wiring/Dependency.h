/// The contract by which a scene's components get their services, start and end.
///
///     class Hud : public Component, public IDependency, public ITypeProvider {
///     public:
///         void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override {
///             _sounds = container.GetService<SoundManager>();
///             container.GetService<Run>()->Score().Subscribe([this](int score) { Show(score); }).AddTo(lifetime);
///         }
///     };
///
/// A container calls GetTypes, DependencyInitialize and DependancyStart in that order, and at the end Dispose and
/// StopAllCoroutines. By then the component, or whatever it points at, may have been destroyed: test each Ref.
#pragma once

#include "app/wiring/Service.h"
#include "engine/scene/Component.h"

namespace MinigameCommons {

class IDependencyContainer {
public:
    virtual ~IDependencyContainer() = default;

    /// What is bound under T here or in the nearest ancestor; empty when that is nothing, or no T.
    template <class T>
    Ref<T> GetService() const {
        return GetService(typeid(T)).template As<T>();
    }
    virtual Service GetService(const std::type_info& t) const = 0;

    /// Wires an object that was made at run time, and all below it, like one that came with the scene.
    virtual void Appropriate(SceneObject& object) = 0;
};

class IDependency : public IDisposable {
public:
    /// Take services from `container`, and add whatever you start to `lifetime`.
    virtual void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) = 0;
    /// Stops the component's routines.
    virtual void StopAllCoroutines();
    void Dispose() override {}
};

class IDependencyStartable {
public:
    virtual ~IDependencyStartable() = default;

    /// Once every component of the container has been initialised.
    virtual void DependancyStart() = 0;
};

}  // namespace MinigameCommons

using MinigameCommons::IDependency;
using MinigameCommons::IDependencyContainer;
using MinigameCommons::IDependencyStartable;
