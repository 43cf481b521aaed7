#include "minigames/runner/PoolableSceneObject.h"

namespace Zavrik {

std::string PoolableSceneObject::Tag() const {
    const std::string& name = Object().Name();
    std::string tag = name.substr(0, name.find('('));
    std::erase(tag, ' ');
    return tag;
}

void PoolableSceneObject::Recycle() { Object().SetActive(false); }

void TemporaryPoolableSceneObject::OnPooled() {
    CancelDelayedCalls();  // Or a use that ended early would cut this one short.
    CallAfter(lifeTime, [this] { Recycle(); });
}

}  // namespace Zavrik
