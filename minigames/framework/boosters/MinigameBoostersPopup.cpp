/*
 * Builds the booster buttons from a template, keeps them in one list, and shows the panel only
 * while the reported state and the interactable flag allow it. The container and the template must
 * be set before the first button is created, and a change of side has to follow the creation.
 */
#include "minigames/framework/boosters/MinigameBoostersPopup.h"

#include <algorithm>

#include "app/wiring/DependancyContainer.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/framework/boosters/MinigameBoostersPopupItem.h"

void MinigameBoostersPopup::CreateItem(const std::string& minigameName, const std::string& boosterName) {
    // A button that is gone no longer holds its name, so a new one can take its place.
    const auto hasName = [&](const auto& item) { return item && item->BoosterName() == boosterName; };
    if (std::ranges::any_of(_boosterItems, hasName)) return;

    // Init uses services that the item gets from its container, so the copy must be made through
    // the container and not directly.
    const auto item = _container->Instantiate(*boosterItemItemTemplate).GetComponent<MinigameBoostersPopupItem>();
    item->Init(minigameName, boosterName);
    _boosterItems.push_back(item);
}

void MinigameBoostersPopup::SetBoosterLocation(bool boosterLocationLeft) {
    const Ref<SceneObject> root = boosterLocationLeft ? _boosterItemsLeftRoot : _boosterItemsRightRoot;
    for (const auto& item : _boosterItems) item->Object().SetParent(root, Keep::LocalPose);
}

void MinigameBoostersPopup::ToggleDisplay(bool isConditionMet) {
    // Repeated reports of the same condition don't start a second show or hide.
    if (isConditionMet == IsVisible()) return;
    isConditionMet ? ShowPopup() : HidePopup();
}

void MinigameBoostersPopup::OnBoosterInteractableChanged(MinigameStates state, bool isBoostersInteractable) {
    ToggleDisplay(isBoostersInteractable && state == MinigameStates::Active);
}

void MinigameBoostersPopup::OnBoosterInteractableChanged(bool isBoostersInteractable) {
    OnBoosterInteractableChanged(_minigameManager->MinigameState().Value(), isBoostersInteractable);
}

void MinigameBoostersPopup::Dispose() {
    // The list is emptied before the first button is destroyed, so a second call finds nothing to
    // do.
    for (const auto& item : std::exchange(_boosterItems, {})) {
        if (item && _container) _container->Destroy(item->Object());
    }
}
