/*
 * Keeps the models of one player item in step with its life, its place in the line and the active
 * modificators. Changes to these end in Refresh, which works from the current values and not from
 * what changed.
 */
#include "minigames/tray/player/PlayerItemVisualSwitcher.h"

#include "minigames/tray/GameManager.h"
#include "minigames/tray/player/PlayerItem.h"

namespace TrayGame {

void PlayerItemVisualSwitcher::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _gameManager = container.GetService<GameManager>();
    _playerItem = Object().GetComponentInParent<PlayerItem>();
    _playerItem->IsDead().Subscribe([this](bool isDead) { OnDeadChanged(isDead); }).AddTo(lifetime);
    _playerItem->PositionIndex.Subscribe([this] { Refresh(); }).AddTo(lifetime);
    _gameManager->ModificatorsChanged().Subscribe([this] { Refresh(); }).AddTo(lifetime);
}

void PlayerItemVisualSwitcher::OnDeadChanged(bool isDead) {
    // Drawn when the item comes alive and then kept, so that later refreshes do not change the
    // look of a tail mid-life.
    if (!isDead) _tailRandomIndex = Random::Range(0, static_cast<int>(tailNormal.size()));
    Refresh();
}

void PlayerItemVisualSwitcher::Refresh() {
    const bool isAlive = !_playerItem->IsDead().Value();
    // Called for its effect too: it switches the modificator models, so it must also run for tails
    // and cannot move behind the && below.
    const bool isModified = ShowModificatorModel();
    _headDefault->SetActive(isAlive && _playerItem->IsHead() && !isModified);

    const bool showsTail = isAlive && !_playerItem->IsHead() && !_gameManager->IsPlayerHasShield();
    for (int i = 0; i < std::ssize(tailNormal); ++i) tailNormal[i]->SetActive(showsTail && i == _tailRandomIndex);
}

bool PlayerItemVisualSwitcher::ShowModificatorModel() {
    for (const ModificatorsConfigs& config : _modificatorsConfigs) {
        const bool fits =
            config.IsHead == _playerItem->IsHead() && _gameManager->Modificators().Contains(config.Modificator);
        config.ModelRoot->SetActive(fits);
        if (fits) return true;
    }
    return false;
}

}  // namespace TrayGame
