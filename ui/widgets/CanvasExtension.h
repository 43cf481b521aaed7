/// Lifts a UI object, with its particles, out of its place in the painting order, and puts it back.
#pragma once

#include <string>

class SceneObject;

namespace CanvasExtension {

void AddCanvas(SceneObject& object, int sortingOrder, bool needRaycaster, const std::string& layer = "Default");
void RemoveCanvas(SceneObject& object);
/// Reaches inactive particle systems too.
void ChangeParticleEffectsSorting(SceneObject& object, int delta);

}  // namespace CanvasExtension
