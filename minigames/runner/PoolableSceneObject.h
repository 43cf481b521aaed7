/// A piece of the track that is used again and again.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Zavrik {

class PoolableSceneObject : public Component {
public:
    /// How many copies a pool of this template makes up front.
    int poolAmount = 4;

    /// What patterns call it: the object's name up to the first "(", without spaces.
    std::string Tag() const;

    /// Once, when a pool has made this copy.
    virtual void OnCreated() {}
    /// Each time it is taken from its pool, once it is placed and active.
    virtual void OnPooled() {}
    /// Gives it back: a pool takes any inactive copy for free.
    virtual void Recycle();
};

/// Gives itself back after a while.
class TemporaryPoolableSceneObject : public PoolableSceneObject {
public:
    float lifeTime = 5;  // Seconds of game time.

    void OnPooled() override;
};

}  // namespace Zavrik
