/*
 * Lends out copies of a template and reuses those that come back, oldest first. Both spawns go
 * through CreateObject, which makes a copy only when no live idle object is left, and they call
 * the object's hook last.
 */
#include "ui/widgets/SimpleTemplatePool.h"

#include "app/wiring/DependancyContainer.h"

PoolableObject& SimpleTemplatePool::SpawnObject() {
    PoolableObject& taken = CreateObject();
    taken.OnCreateFromPool();
    return taken;
}

PoolableObject& SimpleTemplatePool::SpawnObject(Vec3 pos, bool firstSetPosition) {
    PoolableObject& taken = CreateObject(pos, firstSetPosition);
    if (!DoNotChangeParent) taken.Object().SetParent(Object());
    // CreateObject does not move a fresh copy, and moves a reused one only if asked to, so the
    // position is set here for both.
    taken.Object().SetPosition(pos);
    taken.OnCreateFromPool();
    return taken;
}

PoolableObject& SimpleTemplatePool::CreateObject(Vec3 pos, bool setPos) {
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();
    if (_pool.empty()) return MakeCopy();

    PoolableObject& idle = *_pool.front();
    _pool.pop_front();
    if (setPos) idle.Object().SetPosition(pos);
    idle.Object().SetActive(true);
    return idle;
}

void SimpleTemplatePool::ReturnToPool(PoolableObject& obj) {
    // The hook runs before the object is queued, so this return has not yet offered it to a spawn
    // made inside the hook.
    obj.OnReturnToPool();
    if (!ForceObjectsStayActive) obj.Object().SetActive(false);
    _pool.emplace_back(obj);
    obj.Object().SetParent(Object());
}

void SimpleTemplatePool::Clear() {
    // The queue is emptied before anything is destroyed, so an object returned meanwhile lands in
    // the new queue and does not disturb the loop.
    for (const auto& idle : std::exchange(_pool, {})) {
        if (!idle) continue;
        if (_container) _container->DisposeObject(idle->Object());
        Destroy(idle->Object());
    }
}

void SimpleTemplatePool::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    // Another kind of container gives null here, and copies are then made without wiring.
    _container = dynamic_cast<DependancyContainer*>(&container);
}

PoolableObject& SimpleTemplatePool::MakeCopy() {
    PoolableObject& copy = Instantiate(*Template);
    if (_container) _container->Appropriate(copy.Object());
    copy.ParentPool = this;
    return copy;
}
