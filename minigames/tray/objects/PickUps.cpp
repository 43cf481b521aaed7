/*
 * Gives a line's head an extra item or points, once in each use, with an effect and a sound. Bonus
 * settles whether it is there when it leaves the pool. ScoreItem works that out again whenever the
 * modificators change, from a list of configs that also sets its worth.
 */
#include "minigames/tray/objects/PickUps.h"

#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/ChunkGenerator.h"
#include "minigames/tray/objects/VisualSwitchers.h"
#include "minigames/tray/player/PlayerController.h"
#include "minigames/tray/player/PlayerItem.h"
#include "ui/widgets/EffectsPool.h"

namespace TrayGame {

void Bonus::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    LevelObjectBase::DependencyInitialize(container, lifetime);
    gameManager = container.GetService<GameManager>();
    chunkGenerator = container.GetService<ChunkGenerator>();
    _effectsPool = container.GetService<EffectsPool>();
}

void Bonus::OnCreateFromPool() {
    LevelObjectBase::OnCreateFromPool();
    SetAvailable(chunkGenerator->AllowBonusSpawn());
}

void Bonus::SetAvailable(bool isAvailable) {
    visualPart->SetActive(isAvailable);
    // One flag covers a bonus that was not offered and one already taken; neither reacts to
    // contact.
    isTriggered = !isAvailable;
}

void Bonus::OnTriggerEnter(Collider& other) {
    const Ref<PlayerItem> head = PlayerItem::HeadOf(other);
    if (isTriggered || !head) return;
    // Comes first, so a contact during the calls below cannot add a second item.
    SetAvailable(false);
    gameManager->AddItemToPlayer(*head->PlayerControllerOwner()->GetPlayerLineWithItem(*head));
    _effectsPool->CreateAndPlayEffect(_collectEffect, visualPart->Position());
    PlaySound(collectSound.GetValue());
}

void ScoreItem::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    LevelObjectBase::DependencyInitialize(container, lifetime);
    _gameManager = container.GetService<GameManager>();
    _effectsPool = container.GetService<EffectsPool>();
    // Any added modificator switches the look, whether or not a config names it; visibility is
    // worked out separately.
    _gameManager->Modificators().Added().Subscribe([this] { SwitchVisual(); }).AddTo(lifetime);
    _gameManager->ModificatorsChanged().Subscribe([this] { RefreshVisibility(); }).AddTo(lifetime);
}

void ScoreItem::OnCreateFromPool() {
    LevelObjectBase::OnCreateFromPool();
    _isTriggered = false;
    RefreshVisibility();
}

void ScoreItem::SetIsVisible(bool isVisible) {
    _isVisible = isVisible;
    VisualSwitcher->SetVisible(isVisible);
}

// List order is the priority: if GoldVision worth 1 stands before GoldVision2 worth 2, both
// together give 1.
const ScoreItem::ModificatorsConfig* ScoreItem::FindConfig() const {
    for (const ModificatorsConfig& config : _modificatorsConfigs) {
        if (_gameManager->Modificators().Contains(config.Modificator)) return &config;
    }
    return nullptr;
}

int ScoreItem::ScoreAmount() const {
    const ModificatorsConfig* config = FindConfig();
    return config ? config->ScoresToAdd : 0;
}

void ScoreItem::OnTriggerEnter(Collider& other) {
    if (_isVisible && !_isTriggered && PlayerItem::HeadOf(other)) OnCollect();
}

// Does not check whether the item was already collected; OnTriggerEnter does that before calling.
void ScoreItem::OnCollect() {
    _gameManager->AddScores(ScoreAmount(), this);
    // Keeps the next modificator change from showing the item again, since RefreshVisibility reads
    // this flag.
    _isTriggered = true;
    SetIsVisible(false);
    _effectsPool->CreateAndPlayEffect(_collectEffect, VisualSwitcher->Object().Position());
    PlaySound(collectClipName.GetValue());
}

}  // namespace TrayGame
