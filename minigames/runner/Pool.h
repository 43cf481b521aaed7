/// The copies of one template. Those whose object is inactive are free.
#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "minigames/runner/PoolableSceneObject.h"

namespace Zavrik {

/// T is a kind of PoolableSceneObject.
template <class T>
class Pool {
public:
    Pool(Ref<T> original, int pooledAmount, bool willGrow, Ref<SceneObject> parent)
        : _template(std::move(original)), _willGrow(willGrow), _parent(std::move(parent)) {
        if (!_template) {
            Log::Error("A pool has no template");
            return;
        }
        for (int i = 0; i < pooledAmount; ++i) AddCopy();
    }

    /// A growing pool of the template's own size, whose copies stand under a new child of `owner`.
    static Pool Under(SceneObject& owner, std::string name, const Ref<T>& original) {
        return Pool(original, original->poolAmount, true, owner.AddChild(std::move(name)));
    }

    /// A free copy, placed and active. Empty when there is none and the pool may not grow.
    Ref<T> SpawnObjectAt(Vec3 position, Quat rotation = NoRotation) {
        const Ref<T> copy = GetPooledObject(position, rotation);
        if (!copy) return {};
        copy->Object().SetActive(true);
        copy->OnPooled();
        return copy;
    }

    /// The same, but left inactive.
    Ref<T> GetPooledObject(Vec3 position, Quat rotation) {
        const auto free =
            std::ranges::find_if(_list, [](const Ref<T>& copy) { return copy && !copy->Object().ActiveSelf(); });
        const Ref<T> copy = free != _list.end() ? *free : _willGrow && _template ? AddCopy() : nullptr;
        if (copy) copy->Object().SetPosition(position).SetRotation(rotation);
        return copy;
    }

    /// Every copy ever made, oldest first.
    const std::vector<Ref<T>>& List() const { return _list; }

private:
    Ref<T> AddCopy() {
        T& copy = Instantiate(*_template, _parent);
        copy.Object().SetActive(false);
        _list.emplace_back(copy);
        copy.OnCreated();
        return copy;
    }

    Ref<T> _template;
    bool _willGrow;
    Ref<SceneObject> _parent;
    std::vector<Ref<T>> _list;
};

}  // namespace Zavrik
