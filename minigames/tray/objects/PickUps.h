/// The level objects that a line's head collects.
#pragma once

#include "app/audio/SoundRegistryBind.h"
#include "minigames/framework/MinigameScoreData.h"
#include "minigames/framework/MinigameStates.h"
#include "minigames/tray/objects/LevelObjectBase.h"

class EffectsPool;
class PoolableEffect;

namespace TrayGame {

class ChunkGenerator;
class GameManager;

/// One more item for the line. The generator decides at each use whether it is there at all.
class Bonus : public LevelObjectOfType<LevelObjectTypes::Bonus> {
public:
    Ref<SceneObject> visualPart;
    Ref<PoolableEffect> _collectEffect;
    SoundRegistryBind collectSound;

    void OnCreateFromPool() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void SetAvailable(bool isAvailable);

    Ref<EffectsPool> _effectsPool;
    Ref<GameManager> gameManager;
    Ref<ChunkGenerator> chunkGenerator;
    bool isTriggered = false;
};

/// Points that are there only while a modificator reveals them. It needs a visual switcher.
class ScoreItem : public LevelObjectOfType<LevelObjectTypes::ScoreItem>, public IMinigameScoresEmitter {
public:
    static constexpr auto EmitterType = "scoreItem";

    struct ModificatorsConfig {
        MinigameModificators Modificator{};
        int ScoresToAdd = 0;
    };

    Ref<PoolableEffect> _collectEffect;
    SoundRegistryBind collectClipName;
    std::vector<ModificatorsConfig> _modificatorsConfigs;  ///< The first that is present sets the amount.

    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool isVisible);
    bool IsModificatorsMatched() const { return FindConfig() != nullptr; }
    int ScoreAmount() const;
    void OnCollect();

    bool IsMultiplierNeeded() const override { return true; }
    Vec3 GetEmitWorldPosition() const override { return Object().Position(); }
    std::string GetEmitterType() const override { return EmitterType; }

    void OnCreateFromPool() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnTriggerEnter(Collider& other) override;

private:
    const ModificatorsConfig* FindConfig() const;
    void RefreshVisibility() { SetIsVisible(!_isTriggered && IsModificatorsMatched()); }

    Ref<EffectsPool> _effectsPool;
    Ref<GameManager> _gameManager;
    bool _isVisible = false;
    bool _isTriggered = false;
};

}  // namespace TrayGame
