/// The base of every pooled component.
#pragma once

#include "app/wiring/ExtendedBehaviour.h"
#include "engine/reactive/Subject.h"

class SimpleTemplatePool;

class PoolableObject : public ExtendedBehaviour {
public:
    Ref<SimpleTemplatePool> ParentPool;  ///< The pool that made it, if one did.

    /// True when it goes back to its pool, false when it is taken out.
    const Observable<bool>& OnPoolStateChanged() const { return _onPoolStateChanged; }
    /// Does nothing without a pool.
    void ReturnToPool();

    /// An override resets the object and calls the base.
    virtual void OnReturnToPool() { _onPoolStateChanged.Emit(true); }
    virtual void OnCreateFromPool() { _onPoolStateChanged.Emit(false); }

private:
    Subject<bool> _onPoolStateChanged;
};
