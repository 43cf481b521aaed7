/*
 * Writes a line to the log and then recycles the poolable pieces found from this object down.
 */
#include "minigames/runner/PatternGenerator.h"

#include "engine/core/Log.h"
#include "minigames/runner/PoolableSceneObject.h"

namespace Zavrik {

void PatternGenerator::Clean() {
    Log::Info("Cleaning Pattern");
    for (const auto& piece : Object().GetComponentsInChildren<PoolableSceneObject>()) piece->Recycle();
}

}  // namespace Zavrik
