/// How a component becomes the one of its class that lives for the whole process.
#pragma once

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

/// For OnCreate. Registers the component and lets it survive scene changes; or, when another is registered, destroys
/// its object and gives false.
template <class T>
bool BecomeProcessWide(T& component, ClassWide<Ref<T>>& instance) {
    Ref<T>& registered = *instance;
    if (registered && registered.Get() != &component) {
        Destroy(component.Object());
        return false;
    }
    registered = component;
    KeepAcrossScenes(component.Object());
    return true;
}
