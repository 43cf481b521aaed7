/*
 * Takes one container of a tree through its life: Load binds and initialises, DependancyStart
 * works through the queue of startables, and Dispose ends it all. Appropriate runs the same steps
 * for objects made later. Lookups climb from a container to its parents, while one TickableManager
 * on the root serves the whole tree. The number that Initialize draws links a component in
 * initiatedList to its group in lifetimes.
 */
#include "app/wiring/DependancyContainer.h"

#include <algorithm>

#include "app/wiring/TickableManager.h"

namespace {

/// Spreads the starts of a scene over several frames. Real time, because a run stops game time as it starts.
constexpr double PauseAfterStartSeconds = 0.01;

template <class T>
std::vector<Ref<T>> OnAndBelow(const SceneObject& object) {
    // Inactive objects count too, so a hidden one is wired before it is first shown.
    return object.GetComponentsInChildren<T>(Include::Inactive);
}

}  // namespace

bool DependancyContainer::Bind(const std::type_info& t, const Service& service) {
    // Only an accepted binding is registered for ticking. A service bound under three types gets
    // here three times and is registered as often.
    if (!service || !_state->singleTypeServices.emplace(t, service).second) return false;
    TickableManager().RegisterObject(service);
    return true;
}

void DependancyContainer::BindProvided(const Service& service) {
    if (!service.Provider()) {
        Bind(service);
        return;
    }
    for (const std::type_info* type : service.Provider()->GetTypes()) {
        if (type) Bind(*type, service);
    }
}

Service DependancyContainer::GetService(const std::type_info& t) const {
    const auto found = _state->singleTypeServices.find(t);
    if (found != _state->singleTypeServices.end()) return found->second;
    return parent ? parent->GetService(t) : Service();
}

DependancyContainer& DependancyContainer::Root() { return parent ? parent->Root() : *this; }

TickableManager& DependancyContainer::TickableManager() {
    DependancyContainer& root = Root();
    if (!root._tickableManager) root._tickableManager = root.Object().AddComponent<::TickableManager>();
    return *root._tickableManager;
}

void DependancyContainer::Load() {
    // Reset first, so that whatever a dependency appropriates during this Load is queued instead
    // of started.
    _state->started = false;
    _state->loaded = true;
    // Bypasses Bind, which would also register the container for ticking.
    _state->singleTypeServices.emplace(typeid(DependancyContainer), *this);

    // All providers are bound before the first dependency is initialised, so a dependency finds
    // its services whatever the order of the lists.
    for (const Ref<Component>& provider : PreBuildProviders) BindProvided(provider);
    for (const Ref<Component>& startable : PreBuildStartables) {
        TickableManager().RegisterObject(startable);
        _state->startables.emplace_back(startable);
    }
    // Walks a copy, because DependencyInitialize may run code that changes the public list.
    for (const Ref<Component>& component : std::vector(PreBuildDependancies)) {
        if (const auto dependency = component.As<IDependency>()) Initialize(*dependency);
    }
    // Children come last: their lookups climb to this container, whose bindings must be there by
    // then.
    for (const auto& child : std::vector(children)) {
        if (child) child->Load();
    }
}

Task<> DependancyContainer::DependancyStart() {
    // By index: the queue may grow meanwhile.
    for (size_t i = 0; i < _state->startables.size(); ++i) {
        const auto startable = _state->startables[i].As<IDependencyStartable>();
        // Empty when the component was withdrawn or destroyed while the queue was waiting.
        if (!startable) continue;
        startable->DependancyStart();
        co_await RealSeconds(PauseAfterStartSeconds);
    }
    // Set only once the queue is used up. Until then Appropriate appends to the queue, and the
    // loop above still reaches the new entry.
    _state->started = true;
    for (const auto& child : std::vector(children)) {
        if (child) co_await child->DependancyStart();
    }
}

void DependancyContainer::Initialize(IDependency& dependency) {
    const Ref<IDependency> key = dependency;
    const uint64_t number = _state->lifetimesMade++;
    const Lifetime lifetime;
    lifetime.Add(dependency);
    // Dispose has already emptied the groups and would not see a new one, so the component gets a
    // lifetime that has already ended.
    if (_state->disposed) {
        lifetime.Dispose();
    } else {
        const Ref<Component> component = key.As<Component>();
        // Stored before DependencyInitialize runs, so that a Dispose called from inside it still
        // ends this lifetime.
        _state->lifetimes.emplace(number, Group{component ? component->Memory() : nullptr, lifetime});
    }

    dependency.DependencyInitialize(*this, lifetime);

    // A component initialised again keeps its first entry and number, and is not registered a
    // second time.
    if (_state->initiatedList.emplace(key, Initiated{key, number}).second) TickableManager().RegisterObject(key);
}

// Makes three passes over the hierarchy, so that each component in it can find the services of the
// others, and nothing starts before all are initialised.
void DependancyContainer::Appropriate(SceneObject& object) {
    for (const auto& provider : OnAndBelow<ITypeProvider>(object)) BindProvided(provider);
    for (const auto& dependency : OnAndBelow<IDependency>(object)) Initialize(*dependency);
    for (const auto& startable : OnAndBelow<IDependencyStartable>(object)) {
        if (_state->started) {
            startable->DependancyStart();
        } else {
            _state->startables.emplace_back(startable);
        }
        TickableManager().RegisterObject(startable);
    }
}

SceneObject& DependancyContainer::Appropriated(SceneObject& copy) {
    Appropriate(copy);
    return copy;
}

SceneObject& DependancyContainer::Instantiate(const SceneObject& original) {
    return Instantiate(original, original.Name());
}

SceneObject& DependancyContainer::Instantiate(const SceneObject& original, std::string instanceName) {
    SceneObject& copy = ::Instantiate(original);
    // Renamed before wiring, so that DependencyInitialize sees the final name.
    copy.SetName(std::move(instanceName));
    return Appropriated(copy);
}

SceneObject& DependancyContainer::Instantiate(const SceneObject& original, const Ref<SceneObject>& under, Vec3 position,
                                              Quat rotation) {
    SceneObject& copy = ::Instantiate(original);
    // Parenting comes before the pose, because the position and rotation set next are relative to
    // the new parent.
    if (under) copy.SetParent(under, Keep::WorldPose);
    return Appropriated(copy.SetLocalPosition(position).SetLocalRotation(rotation));
}

SceneObject& DependancyContainer::Instantiate(const SceneObject& original, const Ref<SceneObject>& under,
                                              bool worldPositionStays) {
    return Appropriated(::Instantiate(original, under, worldPositionStays ? Keep::WorldPose : Keep::LocalPose));
}

void DependancyContainer::DisposeObject(const Ref<SceneObject>& object) {
    if (!object) return;
    // Dependencies end first, while the bindings that their Dispose may look up still exist.
    for (const auto& dependency : OnAndBelow<IDependency>(*object)) DisposeDependancy(dependency);
    for (const auto& provider : OnAndBelow<ITypeProvider>(*object)) {
        for (const std::type_info* type : provider->GetTypes()) {
            if (type) _state->singleTypeServices.erase(*type);
        }
    }
    for (const auto& component : OnAndBelow<Component>(*object)) Withdraw(component);
}

void DependancyContainer::DisposeDependancy(const Ref<IDependency>& dependency) {
    // Taking the entry out first makes a repeated or nested call for the same dependency return
    // early.
    const auto entry = _state->initiatedList.extract(dependency);
    if (!entry) return;
    dependency->StopAllCoroutines();
    // The extracted node keeps the component's memory alive until its lifetime has been disposed.
    // There is no group if the container was already disposed at initialisation.
    if (const auto group = _state->lifetimes.extract(entry.mapped().number)) group.mapped().lifetime.Dispose();
}

/// What has been torn down is neither started nor ticked.
void DependancyContainer::Withdraw(const Ref<Component>& component) {
    if (const auto startable = component.As<IDependencyStartable>()) {
        for (Service& queued : _state->startables) {
            // Emptied in place, not erased, so that the index in a DependancyStart that is waiting
            // stays right.
            if (queued.As<IDependencyStartable>() == startable) queued = nullptr;
        }
    }
    // Binding, initialising and queueing can each register the same object, so it is deregistered
    // until the driver refuses.
    const Service service = component;
    while (Deregister(service)) continue;
}

bool DependancyContainer::Deregister(const Service& object) {
    // Reads the field, since TickableManager() would create a driver in the middle of a teardown.
    const Ref<::TickableManager>& driver = Root()._tickableManager;
    return driver && driver->DeregisterObject(object);
}

void DependancyContainer::Destroy(const Ref<SceneObject>& object) {
    // Must come first, while the components can still be found on the object.
    DisposeObject(object);
    ::Destroy(object);
}

void DependancyContainer::Dispose() {
    _state->disposed = true;
    // The exchange empties the member before the first callback, so nested calls cannot disturb
    // the loop and a second Dispose finds nothing. Groups end in the order in which they were
    // made.
    for (const auto& [number, group] : std::exchange(_state->lifetimes, {})) group.lifetime.Dispose();

    // initiatedList is hashed and has no useful order; sorting by number restores the order of
    // initialisation.
    std::map<uint64_t, Service> inOrder;
    for (const auto& [key, entry] : std::exchange(_state->initiatedList, {})) inOrder[entry.number] = entry.component;
    for (const auto& [number, component] : inOrder) {
        if (const auto dependency = component.As<IDependency>()) dependency->StopAllCoroutines();
        Deregister(component);
    }
    for (const Service& startable : std::exchange(_state->startables, {})) Deregister(startable);
    for (const auto& [type, service] : std::exchange(_state->singleTypeServices, {})) Deregister(service);

    // By now this container's bindings are gone, so a child's lookup passes through to the
    // ancestors above.
    for (const auto& child : std::vector(children)) {
        if (child) child->Dispose();
    }
}

bool DependancyContainer::IsIgnoreRebuildDependanciesAttribute(const std::vector<Ref<Component>>& attributes) {
    return std::ranges::any_of(attributes, [](const Ref<Component>& attribute) {
        return static_cast<bool>(attribute.As<IgnoreRebuildDependanciesAttribute>());
    });
}
