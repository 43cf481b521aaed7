/*
 * Finds the scene's atmosphere, or adds an object with a default one.
 */
#include "engine/graphics/Atmosphere.h"

#include "engine/scene/Scenes.h"

Atmosphere& Atmosphere::Current() {
    if (const Ref<Atmosphere> found = FindComponent<Atmosphere>()) return *found;
    return CreateObject("Atmosphere").AddComponent<Atmosphere>();
}
