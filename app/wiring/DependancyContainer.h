/// Keeps a scene's services by type, and initialises, starts and tears down its components.
#pragma once

#include <map>
#include <typeindex>
#include <unordered_map>

#include "app/wiring/Dependency.h"
#include "engine/time/Task.h"

class TickableManager;

/// A base that keeps a component out of the pre-built lists.
class IgnoreRebuildDependanciesAttribute {
public:
    virtual ~IgnoreRebuildDependanciesAttribute() = default;
};

/// A component finds its own container as a service: `container.GetService<DependancyContainer>()`.
class DependancyContainer : public Component, public IDependencyContainer, public IDisposable {
public:
    // Prepared with the scene; see SceneWiring.h.
    Ref<DependancyContainer> parent;
    std::vector<Ref<DependancyContainer>> children;
    std::vector<Ref<Component>> PreBuildProviders;
    std::vector<Ref<Component>> PreBuildDependancies;
    std::vector<Ref<Component>> PreBuildStartables;

    /// The first binding of a type wins: a later one gives false and changes nothing.
    bool Bind(const std::type_info& t, const Service& service);
    bool Bind(const Service& service) { return Bind(service.Type(), service); }
    template <class T>
    bool Bind(const std::type_identity_t<Ref<T>>& service) {
        return Bind(typeid(T), service);
    }
    /// A type provider under the types that it lists and no other, anything else under its own type.
    void BindProvided(const Service& service);

    using IDependencyContainer::GetService;
    Service GetService(const std::type_info& t) const override;

    bool IsRoot() const { return !parent; }
    bool IsLoaded() const { return _state->loaded; }
    /// The one driver of the whole tree, made on first use.
    ::TickableManager& TickableManager();

    /// Binds every pre-built provider, initialises every dependency and queues the startables; then the children's.
    void Load();
    /// Starts the queue with a pause after each entry, then the children. What is appropriated later starts at once.
    Task<> DependancyStart();
    void Initialize(IDependency& dependency);
    void Appropriate(SceneObject& object) override;

    // Each copies a template and appropriates the copy.
    SceneObject& Instantiate(const SceneObject& original);
    SceneObject& Instantiate(const SceneObject& original, std::string instanceName);
    /// The position and rotation are local.
    SceneObject& Instantiate(const SceneObject& original, const Ref<SceneObject>& under, Vec3 position, Quat rotation);
    SceneObject& Instantiate(const SceneObject& original, const Ref<SceneObject>& under, bool worldPositionStays);
    template <std::derived_from<Component> T>
    Ref<T> Instantiate(const Ref<T>& original) {
        return original ? Instantiate(original->Object()).template GetComponent<T>() : nullptr;
    }

    /// Tears down the components on and below the object and removes the bindings of their types.
    /// Both do nothing for an object that is gone.
    void DisposeObject(const Ref<SceneObject>& object);
    void Destroy(const Ref<SceneObject>& object);

    /// Tears down this container and then its children, for good.
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

    static bool IsIgnoreRebuildDependanciesAttribute(const std::vector<Ref<Component>>& attributes);
    static std::string GetFullTransformName(const SceneObject& object) { return object.Path(); }

private:
    struct Initiated {
        Service component;
        /// Its key in `lifetimes`.
        uint64_t number = 0;
    };

    struct Group {
        /// What a component adds to its group may point back at it, and ends after the component's own Dispose.
        std::shared_ptr<Component> memory;
        Lifetime lifetime;
    };

    struct State {
        std::unordered_map<std::type_index, Service> singleTypeServices;
        std::vector<Service> startables;
        /// Every group that this container made, numbered in the order of making.
        std::map<uint64_t, Group> lifetimes;
        uint64_t lifetimesMade = 0;
        std::unordered_map<Ref<IDependency>, Initiated> initiatedList;
        bool loaded = false;
        bool started = false;
        bool disposed = false;
    };

    DependancyContainer& Root();
    SceneObject& Appropriated(SceneObject& copy);
    void DisposeDependancy(const Ref<IDependency>& dependency);
    void Withdraw(const Ref<Component>& component);
    bool Deregister(const Service& object);

    Transient<State> _state;
    Ref<::TickableManager> _tickableManager;
};
