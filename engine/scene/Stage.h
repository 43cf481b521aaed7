/// Owns every scene object, and sends components their callbacks.
#pragma once

#include "engine/scene/Component.h"

namespace detail {
class Stage {
public:
    Stage();
    ~Stage() { DestroyEverything(); }

    /// Brings `object` and all below it in line with their active flags.
    void Refresh(SceneObject& object);
    void Assemble(const std::function<void()>& build);
    /// A deep copy that has had no callbacks yet.
    SceneObject& Copy(const SceneObject& original, const Ref<SceneObject>& parent, Keep keep);

    /// Enters a component that has just been enabled in the lists of its hooks.
    void List(Component& component);
    void StartNewComponents();
    void Run(Hook hook);
    /// Calls every created component on an active object.
    void CallAll(const std::function<void(Component&)>& call);

    void Doom(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    void DestroyScene() { DestroyChildrenOf({&scene, &templates}); }
    void DestroyEverything() { DestroyChildrenOf({&scene, &templates, &kept, &keptTemplates}); }

    /// The unseen objects above the four kinds of tree.
    SceneObject scene{"", nullptr}, kept{"", nullptr}, templates{"", nullptr}, keptTemplates{"", nullptr};
    bool keepNewTemplates = false;

private:
    using ComponentList = std::vector<std::shared_ptr<Component>>;
    using TwinList = std::vector<std::pair<const Tracked*, Tracked*>>;

    void SpreadActivity(SceneObject& object, ComponentList& affected);
    void MakeTwins(const SceneObject& original, SceneObject& twin, TwinList& twins);
    void DestroyChildrenOf(std::initializer_list<SceneObject*> holders);
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects, ComponentList components);
    void Retire(SceneObject& object);
    void Retire(Component& component);

    std::array<std::vector<Ref<Component>>, HookCount> _hooked;
    std::vector<Ref<Component>> _unstarted, _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects, _assembled;
    int _assembling = 0;
};
}  // namespace detail
