/// Shows an item as a head, as one of the tails, or as what a modificator makes of it.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "minigames/framework/MinigameStates.h"

namespace TrayGame {

class GameManager;
class PlayerItem;

/// Sits on the item's object or below it.
class PlayerItemVisualSwitcher : public Component, public IDependency {
public:
    struct ModificatorsConfigs {
        MinigameModificators Modificator{};
        bool IsHead = false;
        Ref<SceneObject> ModelRoot;
    };

    Ref<SceneObject> _headDefault;
    std::vector<Ref<SceneObject>> tailNormal;
    std::vector<ModificatorsConfigs> _modificatorsConfigs;  ///< The first that fits is shown.

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void OnDeadChanged(bool isDead);
    void Refresh();
    bool ShowModificatorModel();

    Ref<GameManager> _gameManager;
    Ref<PlayerItem> _playerItem;
    int _tailRandomIndex = 0;
};

}  // namespace TrayGame
