/// The panel of booster buttons at one side of a minigame's screen.
#pragma once

#include "app/wiring/Dependency.h"
#include "minigames/framework/MinigameStates.h"
#include "ui/popups/GUIPopup.h"

class DependancyContainer;
class MinigameBoostersPopupItem;
namespace MinigameCommons {
class MinigameManager;
}

/// It does not wire itself: whoever uses it sets the container and the run controller, creates the buttons and tells it
/// of the run's changes.
class MinigameBoostersPopup : public GUIPopup, public IDependency {
public:
    Ref<SceneObject> boosterItemItemTemplate;
    Ref<SceneObject> _boosterItemsLeftRoot, _boosterItemsRightRoot;
    Ref<DependancyContainer> _container;
    Ref<MinigameCommons::MinigameManager> _minigameManager;

    /// At most one button for each booster name.
    void CreateItem(const std::string& minigameName, const std::string& boosterName);
    /// In the order of creation.
    Ref<MinigameBoostersPopupItem> GetBoosterItem(int index) const { return _boosterItems.at(index); }
    std::vector<Ref<MinigameBoostersPopupItem>> GetBoosterItems() const { return _boosterItems; }
    /// Moves the buttons that exist.
    void SetBoosterLocation(bool boosterLocationLeft);

    void ToggleDisplay(bool isConditionMet);
    void OnGameStateChanged(MinigameStates state) { ToggleDisplay(state == MinigameStates::Active); }
    void OnBoosterInteractableChanged(MinigameStates state, bool isBoostersInteractable);
    /// With the run's present state.
    void OnBoosterInteractableChanged(bool isBoostersInteractable);

    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override {}
    void Dispose() override;

private:
    std::vector<Ref<MinigameBoostersPopupItem>> _boosterItems;
};
