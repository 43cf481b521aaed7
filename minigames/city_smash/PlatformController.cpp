/*
 * Passes orders for a whole platform on to its buildings, their mascots and its arrows. The
 * buildings are gathered from the child objects, inactive ones included, and kept; the loops skip
 * entries that are null. Walls and arrows are optional and are switched on and off together.
 */
#include "minigames/city_smash/PlatformController.h"

#include "minigames/city_smash/ArrowsRotationController.h"
#include "minigames/city_smash/DestroyableObjectBehaviour.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/PinataMascotController.h"

namespace CitySmash {

void PlatformController::SetDestroyableObjects() {
    _destroyableObjects = Object().GetComponentsInChildren<DestroyableObjectBehaviour>(Include::Inactive);
}

const std::vector<Ref<DestroyableObjectBehaviour>>& PlatformController::DestroyableObjects() {
    if (_destroyableObjects.empty()) SetDestroyableObjects();
    return _destroyableObjects;
}

void PlatformController::ActivatePlatform(int /*platformIndex*/) {
    const Ref<GameManager> run = *GameManager::Instance;
    std::vector<Ref<SceneObject>> blocks;
    for (const Ref<DestroyableObjectBehaviour>& building : DestroyableObjects()) {
        if (!building) continue;
        building->CollectChildren(&blocks);
        if (run) run->Buildings.emplace_back(building->Object());
    }
    if (Walls) Walls->SetActive(true);
    if (!Arrows) return;
    // Switched on before the search below, which does not ask for inactive components.
    Arrows->SetActive(true);
    for (const Ref<ArrowsRotationController>& arrow : Arrows->GetComponentsInChildren<ArrowsRotationController>()) {
        arrow->StartRotation();
        if (run) arrow->ListenForInvulnerability(run->IsInvulnerabilityActive());
    }
}

void PlatformController::PinataActivate() {
    for (const Ref<DestroyableObjectBehaviour>& building : DestroyableObjects()) {
        if (building && building->_pinataObject) building->_pinataObject->Activate();
    }
}

void PlatformController::PinataHeckle() {
    int mascots = 0;
    for (const Ref<DestroyableObjectBehaviour>& building : DestroyableObjects()) {
        if (!building || !building->_pinataObject) continue;
        // Counts mascots, not buildings, so a building without one uses up no number. With three
        // mascots the first two get 0 and 1, and the third cheers without sound.
        if (mascots < 2) {
            building->_pinataObject->PlayerHitSFX(mascots);
        } else {
            building->_pinataObject->PlayerHit();
        }
        ++mascots;
    }
}

void PlatformController::DeactivatePlatform() {
    if (Walls) Walls->SetActive(false);
    if (Arrows) Arrows->SetActive(false);
}

void PlatformController::DeactivateArrows() {
    if (!Arrows) return;
    // Inactive arrows are included, since DeactivatePlatform may already have hidden them. This
    // removes the arrow components and leaves the Arrows object.
    for (const Ref<ArrowsRotationController>& arrow :
         Arrows->GetComponentsInChildren<ArrowsRotationController>(Include::Inactive))
        ::Destroy(arrow);
}

}  // namespace CitySmash
