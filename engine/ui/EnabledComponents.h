#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Look-ups on one object that pass over its disabled components. T is a class or an interface.
namespace detail {

template <class T>
bool HasEnabled(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->Enabled() && dynamic_cast<const T*>(component.get());
    });
}

template <class T>
std::vector<Ref<T>> EnabledComponents(const SceneObject& object) {
    std::vector<Ref<T>> found;
    for (const auto& component : object.Components()) {
        T* match = component->Enabled() ? dynamic_cast<T*>(component.get()) : nullptr;
        if (match) found.emplace_back(match);
    }
    return found;
}

}  // namespace detail
