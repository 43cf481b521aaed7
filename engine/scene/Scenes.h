/// The table of scenes, the change from one to the next, and searches through what is loaded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "engine/time/Task.h"

namespace Scenes {
/// `build` makes the scene's objects with CreateObject and CreateTemplate. They wake when it returns.
void Register(const std::string& name, std::function<void()> build);
bool CanLoad(const std::string& name);
/// In the order of registration.
std::vector<std::string> Names();

/// At the start of the next frame, destroys every object that is not kept and builds the named scene. Loads queue up,
/// one a frame. The task fails for an unknown name, and with the builder's error.
Task<> Load(const std::string& name);
/// 0 while a load waits, else 1.
float LoadProgress();
/// Empty before the first load.
const std::string& ActiveName();
/// The name of each scene, once its objects are awake.
const Observable<std::string>& Loaded();

/// The top-level objects of the scene, and of those kept across scenes.
std::vector<Ref<SceneObject>> Roots();
std::vector<Ref<SceneObject>> KeptRoots();
/// The objects of the scene and the kept ones, active or not; templates do not count.
int ObjectCount();
}  // namespace Scenes

namespace detail {
/// The unseen parents of the scene's objects and of the kept ones.
std::array<const SceneObject*, 2> SearchRoots();
}  // namespace detail

// These search the scene and then the kept objects. They walk the whole tree: not for every frame.

template <class T>
Ref<T> FindComponent(Include include = Include::Active) {
    for (const SceneObject* root : detail::SearchRoots()) {
        if (Ref<T> found = root->GetComponentInChildren<T>(include)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindComponents(Include include = Include::Active) {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : detail::SearchRoots()) {
        for (Ref<T>& match : root->GetComponentsInChildren<T>(include)) found.push_back(std::move(match));
    }
    return found;
}

Ref<SceneObject> FindObject(std::string_view name, Include include = Include::Active);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);
