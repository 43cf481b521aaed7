/*
 * Records props that stand in a scene as a layout, replacing what it held before.
 */
#include "minigames/runner/PatternData.h"

#include "minigames/runner/PoolableSceneObject.h"

namespace Zavrik {

PatternData PatternData::CreatePattern(const std::vector<Ref<PoolableSceneObject>>& elements) {
    PatternData pattern;
    pattern.Init(elements);
    return pattern;
}

void PatternData::Init(const std::vector<Ref<PoolableSceneObject>>& elements) {
    patternElements.clear();
    for (const Ref<PoolableSceneObject>& element : elements) {
        const SceneObject& object = element->Object();
        // The scale is the local one, so that of a parent is not recorded.
        patternElements.push_back({element->Tag(), object.Position(), object.EulerAngles(), object.LocalScale()});
    }
}

}  // namespace Zavrik
