#include "ui/widgets/CanvasExtension.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace CanvasExtension {

void AddCanvas(SceneObject& object, int sortingOrder, bool needRaycaster, const std::string& layer) {
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    canvas.sortingLayer = SortingLayer(layer);
    if (needRaycaster) object.AddComponent<GraphicRaycaster>();
    ChangeParticleEffectsSorting(object, sortingOrder);
}

void RemoveCanvas(SceneObject& object) {
    // Components go at the end of the frame, so one removed earlier in it may still stand before the one that counts.
    for (const auto& raycaster : object.GetComponents<GraphicRaycaster>()) Destroy(raycaster);
    for (const auto& canvas : object.GetComponents<Canvas>()) {
        ChangeParticleEffectsSorting(object, -std::exchange(canvas->sortingOrder, 0));
        Destroy(canvas);
    }
}

void ChangeParticleEffectsSorting(SceneObject& object, int delta) {
    for (const auto& system : object.GetComponentsInChildren<ParticleSystem>(Include::Inactive)) {
        system->sortingOrder += delta;
    }
}

}  // namespace CanvasExtension
