/// A first-in, first-out pool of copies of one template.
#pragma once

#include <deque>

#include "app/wiring/Dependency.h"
#include "ui/widgets/PoolableObject.h"

class DependancyContainer;

/// Once a container has initialised it, its copies are wired through that container. Idle objects are its children.
class SimpleTemplatePool : public ExtendedBehaviour, public IDependency {
public:
    Ref<PoolableObject> Template;
    bool ForceObjectsStayActive = false;  ///< Also while they are idle.
    bool DoNotChangeParent = false;       ///< Spawning does not put the object under the pool.

    /// Neither moves nor re-parents the object.
    PoolableObject& SpawnObject();
    /// At a world position. With `firstSetPosition` a reused object is there before it is activated.
    PoolableObject& SpawnObject(Vec3 pos, bool firstSetPosition = false);
    /// Takes an idle object or makes a copy, and calls no hook. Only an idle one is moved.
    PoolableObject& CreateObject(Vec3 pos = Vec3(0), bool setPos = false);

    bool HasObjects() const { return !_pool.empty(); }
    /// Once for each time that it was taken: the pool does not look for duplicates.
    void ReturnToPool(PoolableObject& obj);
    /// Destroys the idle objects.
    void Clear();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { Clear(); }

private:
    PoolableObject& MakeCopy();

    std::deque<Ref<PoolableObject>> _pool;
    Ref<DependancyContainer> _container;
};
