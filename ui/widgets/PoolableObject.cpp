/*
 * Passes an object back to the pool that made it, which calls the object's hook and queues it.
 */
#include "ui/widgets/PoolableObject.h"

#include "ui/widgets/SimpleTemplatePool.h"

void PoolableObject::ReturnToPool() {
    if (ParentPool) ParentPool->ReturnToPool(*this);
}
