/// Data assets and templates by path. A path is only ever a key of this registry, never a place on disk.
#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"

namespace detail {
void RegisterResource(const std::string& path, std::type_index type, std::function<Ref<void>()> make);
Ref<void> LoadResource(const std::string& path, std::type_index type);
}  // namespace detail

namespace Resources {
/// `make` runs at the first Load and gives a shared_ptr<T>, or a T on a template that it builds. Templates made
/// while it runs outlive the scene. Registering a path again replaces it.
template <class T, class Make>
void Register(const std::string& path, Make make) {
    detail::RegisterResource(path, typeid(T), [make] { return Ref<void>(Ref<T>(make())); });
}

/// Empty when no T is registered under `path`.
template <class T>
Ref<T> Load(const std::string& path) {
    return detail::LoadResource(path, typeid(T)).StaticAs<T>();
}
}  // namespace Resources
