/*
 * Switches objects and components on and off, calls their hooks and destroys them. A change of
 * activity first settles the _live flags down the tree and collects the components concerned, and
 * then calls them, so that callbacks meet a tree that already agrees with itself. Doom merely
 * queues; DestroyDoomed runs the callbacks of a batch before it takes that batch out of the tree.
 * The component lists share ownership, which keeps a component in memory while its callbacks run.
 */
#include "engine/scene/Stage.h"

#include "engine/core/ScopeExit.h"

namespace detail {
namespace {
void Gather(const SceneObject& object, Include include, std::vector<std::shared_ptr<Component>>& into) {
    object.VisitComponents(include, [&into](Component& component) {
        into.push_back(component.Memory());
        return true;
    });
}
}  // namespace

// The flag spreads from parent to child, so it has to be set by hand at the top. The template
// holders stay without it, which keeps their trees inactive.
Stage::Stage() { scene._live = kept._live = true; }

void Stage::Refresh(SceneObject& object) {
    if (!object._live && !object._parent->_live) return;
    if (_assembling > 0) return _assembled.push_back(object);

    ComponentList affected;
    SpreadActivity(object, affected);
    for (const auto& component : affected) component->CreateIfDue();
    for (const auto& component : affected) component->Synchronise();
}

void Stage::SpreadActivity(SceneObject& object, ComponentList& affected) {
    object._live = object._parent->_live && object._activeSelf && !object._dying;
    affected.insert(affected.end(), object._components.begin(), object._components.end());
    for (const auto& child : object._children) {
        // A child whose flag is already right is skipped with its whole subtree. When a parent
        // goes live, a child with _activeSelf false has false and needs false, so nothing below it
        // is touched.
        if (child->_live != (object._live && child->_activeSelf)) SpreadActivity(*child, affected);
    }
}

void Stage::Assemble(const std::function<void()>& build) {
    ++_assembling;
    const ScopeExit wake([this] {
        if (--_assembling > 0) return;
        const CallbackScope holdWaiters;
        ComponentList affected;
        for (const auto& object : std::exchange(_assembled, {})) {
            if (object) SpreadActivity(*object, affected);
        }
        // An object queued twice, or along with its parent, can put its components in the list
        // twice, so both calls have to bear repeating.
        for (const auto& component : affected) component->CreateIfDue();
        for (const auto& component : affected) component->Synchronise();
    });
    build();
}

SceneObject& Stage::Copy(const SceneObject& original, const Ref<SceneObject>& parent, Keep keep) {
    // Made beside the original, so that it has the same world pose and layout, and then moved.
    SceneObject& copy = original._parent->AttachChild(original._name);
    TwinList twins;
    MakeTwins(original, copy, twins);
    {
        const ScopeExit done([&twins] {
            assigningTwins = false;
            for (const auto& [from, to] : twins) from->RefAnchor()->twin = nullptr;
        });
        assigningTwins = true;
        // Every twin exists and can be reached from its original's anchor before the first assign,
        // so a reference to another part of the tree can find its copy whatever the order.
        for (const auto& [from, to] : twins) from->RefAnchor()->twin = to;
        for (const auto& [from, to] : twins) {
            if (auto* twin = dynamic_cast<Component*>(to))
                twin->_type->assign(*twin, static_cast<const Component&>(*from));
        }
    }
    copy.MoveUnder(parent ? *parent : scene, keep);
    return copy;
}

void Stage::MakeTwins(const SceneObject& original, SceneObject& twin, TwinList& twins) {
    twins.emplace_back(&original, &twin);
    twin._tag = original._tag;
    twin._layer = original._layer;
    twin._activeSelf = original._activeSelf;
    twin._position = original._position;
    twin._rotation = original._rotation;
    twin._scale = original._scale;
    for (const auto& component : original._components) {
        Component& made = twin.Attach(*component->_type);
        made._enabled = component->_enabled;
        twins.emplace_back(component.get(), &made);
    }
    for (const auto& child : original._children) MakeTwins(*child, twin.AttachChild(child->_name), twins);
}

void Stage::List(Component& component) {
    if (!component._started) _unstarted.emplace_back(component);
    for (size_t hook = 0; hook < HookCount; ++hook) {
        // The bit stays set while the component is in the list, so switching it off and on between
        // two runs does not enter it twice. LateFrame is hook 2, so its bit is 4.
        if (!component._type->hooks[hook] || component._listed & 1u << hook) continue;
        component._listed |= 1u << hook;
        _hooked[hook].emplace_back(component);
    }
}

void Stage::StartNewComponents() {
    while (!_unstarted.empty()) {
        for (const auto& component : std::exchange(_unstarted, {})) {
            // The exchange comes last, so a component that is not running is dropped unmarked, and
            // List enters it again when it is next enabled.
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void Stage::Run(Hook hook) {
    // In the order of the Hook values, which serve as the index.
    constexpr void (Component::* callbacks[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                   &Component::OnLateFrame};
    const auto index = static_cast<size_t>(hook);
    auto& list = _hooked[index];

    StartNewComponents();
    std::erase_if(list, [index](const Ref<Component>& component) {
        if (component && !component->_running) component->_listed &= ~(1u << index);
        return !component || !component->_running;
    });
    // The count is taken once, so components listed by a callback wait for the next run; the index
    // stays valid when the vector grows.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (component._running && component._started) Guarded(component, [&] { (component.*callbacks[index])(); });
    }
}

void Stage::CallAll(const std::function<void(Component&)>& call) {
    ComponentList components;
    Gather(scene, Include::Active, components);
    Gather(kept, Include::Active, components);
    for (const auto& component : components) {
        if (component->_created) Guarded(*component, [&] { call(*component); });
    }
}

void Stage::DestroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        ComponentList components;
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) components.push_back(component->Memory());
        }
        DestroyNow(std::exchange(_doomedObjects, {}), std::move(components));
    }
}

void Stage::DestroyChildrenOf(std::initializer_list<SceneObject*> holders) {
    // Callbacks of dying objects may make new ones.
    do {
        for (const SceneObject* holder : holders) {
            for (const auto& child : holder->_children) Doom(*child);
        }
        DestroyDoomed();
    } while (std::ranges::any_of(holders, &SceneObject::ChildCount));
}

void Stage::DestroyNow(const std::vector<Ref<SceneObject>>& objects, ComponentList components) {
    const CallbackScope holdWaiters;
    const ComponentList singles = components;
    for (const auto& object : objects) {
        if (!object) continue;
        ComponentList deactivated;
        object->_dying = true;
        // Clears the _live flags; the list is dropped, as Gather also takes the inactive
        // components.
        SpreadActivity(*object, deactivated);
        Gather(*object, Include::Inactive, components);
    }
    // Marks and filters in one go. A component doomed both by itself and with its object is in the
    // list twice: the first entry gives false and stays, the second gives true and goes, so
    // OnDestroy runs once.
    std::erase_if(components, [](const auto& component) { return std::exchange(component->_dying, true); });
    for (const auto& component : components) component->Synchronise();
    for (const auto& component : components) {
        if (component->_created) Guarded(*component, [&] { component->OnDestroy(); });
    }

    for (const auto& component : singles) {
        if (!component->IsAlive()) continue;
        SceneObject& object = component->Object();
        Retire(*component);
        std::erase(object._components, component);
        object.MarkTreeChanged();
    }
    for (const auto& object : objects) {
        // Empty when an ancestor earlier in the list took it along. The pointer that Detach
        // returns is dropped, which frees the object and what is below it.
        if (SceneObject* dying = object.Get()) {
            Retire(*dying);
            dying->Detach();
        }
    }
}

void Stage::Retire(SceneObject& object) {
    for (size_t i = 0; i < object._children.size(); ++i) Retire(*object._children[i]);
    for (size_t i = 0; i < object._components.size(); ++i) Retire(*object._components[i]);
    object.Retire();
}

void Stage::Retire(Component& component) {
    component.StopAllRoutines();
    component.CancelDelayedCalls();
    component.Retire();
    // Shared owners may hold the component longer than its object lives, so the pointer must not
    // be left.
    component._object = nullptr;
}
}  // namespace detail
