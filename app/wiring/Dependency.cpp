/*
 * Casts across to Component, so a dependency that is not a component is left alone.
 */
#include "app/wiring/Dependency.h"

void IDependency::StopAllCoroutines() {
    if (auto* component = dynamic_cast<Component*>(this)) component->StopAllRoutines();
}
