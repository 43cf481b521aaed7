/*
 * Fills the containers' lists by a depth-first walk from the scene's top-level objects. A
 * container met on the way down gets a rebuild of its own and the outer walk turns back there, so
 * a component is listed by one container only. The leading components are moved forward after each
 * container's walk.
 */
#include "app/wiring/SceneWiring.h"

#include <algorithm>

#include "engine/scene/Scenes.h"

namespace {

class ListBuilder {
public:
    explicit ListBuilder(const std::vector<Ref<Component>>& first) : _first(first) {}

    void Rebuild(DependancyContainer& container, const std::vector<Ref<SceneObject>>& objects) const {
        // Emptied first, so that wiring a scene again does not list its components twice.
        container.children.clear();
        container.PreBuildProviders.clear();
        container.PreBuildDependancies.clear();
        container.PreBuildStartables.clear();
        for (const auto& object : objects) Collect(container, *object);
        MoveFirstToFront(container.PreBuildProviders);
        MoveFirstToFront(container.PreBuildDependancies);
        MoveFirstToFront(container.PreBuildStartables);
    }

private:
    void Collect(DependancyContainer& container, SceneObject& object) const {
        // The second test ends the recursion: Rebuild comes back here with the same object, now as
        // the container's own, and goes on to collect it.
        if (const auto nested = object.GetComponent<DependancyContainer>(); nested && nested.Get() != &container) {
            nested->parent = container;
            container.children.push_back(nested);
            Rebuild(*nested, {object});
            return;
        }
        for (const auto& component : object.GetComponents<Component>()) {
            // Leaves out this component alone; the others on the object and its children are still
            // visited.
            if (DependancyContainer::IsIgnoreRebuildDependanciesAttribute({component})) continue;
            if (component.As<ITypeProvider>()) container.PreBuildProviders.push_back(component);
            if (component.As<IDependency>()) container.PreBuildDependancies.push_back(component);
            if (component.As<IDependencyStartable>()) container.PreBuildStartables.push_back(component);
        }
        for (const auto& child : object.Children()) Collect(container, *child);
    }

    void MoveFirstToFront(std::vector<Ref<Component>>& list) const {
        // Marks the end of the part already in place. With D, B leading and a list of A B C D, the
        // steps give D A B C and then D B A C, so the rest keep their order. A leading component
        // that is not in this list is passed over.
        auto front = list.begin();
        for (const auto& component : _first) {
            const auto found = std::find(front, list.end(), component);
            if (found != list.end()) std::rotate(front++, found, found + 1);
        }
    }

    const std::vector<Ref<Component>>& _first;
};

}  // namespace

DependancyContainer& WireScene(const std::vector<Ref<Component>>& first) {
    Ref<DependancyContainer> root = FindRootContainer();
    if (!root) root = CreateObject("DependancyContainer").AddComponent<DependancyContainer>();
    ListBuilder(first).Rebuild(*root, Scenes::Roots());
    return *root;
}

Ref<DependancyContainer> FindRootContainer() {
    for (const auto& object : Scenes::Roots()) {
        const auto container = object->GetComponent<DependancyContainer>();
        if (container && container->IsRoot()) return container;
    }
    return nullptr;
}
