/// The drop-down game's play object: it chooses and lays each next pillar of the column by the local score, shows the
/// "+N" texts and answers the run's states.
#pragma once

#include <memory>
#include <vector>

#include "app/audio/PlayModes.h"
#include "app/audio/SoundRegistryBind.h"
#include "engine/core/ClassWide.h"
#include "minigames/drop_down/DropDownScoreTable.h"
#include "minigames/framework/MinigameInstance.h"

class FloatingText;

namespace DropDown {

class DropDownBall;
class DropDownCameraController;
class DropDownPillarConstructor;
class DropDownPlayerController;
class DropDownPooler;
class ProtoSimpleScoring;

class DropDownMinigameInstance : public MinigameInstance {
public:
    /// The scene's play object, once it is created.
    static inline ClassWide<Ref<DropDownMinigameInstance>> instance;

    Ref<DropDownBall> m_ballObject;
    Ref<DropDownPlayerController> m_controlObject;  ///< May be empty.
    std::vector<Ref<SceneObject>> m_pillarObjectTypes;
    Ref<ProtoSimpleScoring> m_scoreManager;
    int m_currentScore = 0;  ///< The local score at the last choice of pillar.
    int m_nextBonusLevel = 0;
    float m_nextBonusMod = 0;
    int m_nextBonusBase = 0;
    std::vector<int> m_difficultyRank;
    int m_currentDifficulty = 0;
    std::string m_sceneLoad;
    Ref<DropDownCameraController> m_cameraController;  ///< May be empty.
    Ref<DropDownPooler> m_pooler;
    float m_endWait = 2;
    std::shared_ptr<DropDownScoreTable> m_scoreTable;
    Ref<FloatingText> scoreTextTemplate;  ///< May be empty.

    // The sound palette, which the other parts of the game play through `PlaySound`.
    std::vector<SoundRegistryBind> _soundBounces;
    SoundRegistryBind _soundElectricBuzz;
    std::vector<SoundRegistryBind> _soundElectricStrikes;
    SoundRegistryBind _soundExplode;
    SoundRegistryBind _soundCollect;
    std::vector<SoundRegistryBind> _soundPlatBreaks;
    SoundRegistryBind _soundPlatSmash;
    SoundRegistryBind _soundPowerupUnique;
    SoundRegistryBind _soundPowerupScore;

    /// On the effects mixer; nothing for an empty bind or without a sound manager.
    void PlaySound(const SoundRegistryBind& sound, PlayModes mode = PlayModes::Single, float volume = 1);
    /// One of them at random; nothing for none.
    void PlayAnySound(const std::vector<SoundRegistryBind>& sounds, float volume = 1);
    void StopSound(const SoundRegistryBind& sound);

    void CreatePool();
    /// Fills the pools and lays the first pillar at the play object's place. Once a run.
    void InitializePools();
    /// Chooses, takes and builds the next pillar; empty when there is none to be had.
    Ref<DropDownPillarConstructor> CreateNextPillar(Vec3 spawnPos);
    void IncreaseBonusThreshold();
    void ShowScore(int score);
    void PlayBounceVFX(const SceneObject& effectTemplate, Vec3 spawnPos);
    void EndWait(float waitTime);
    void EndDelayActions() { OnPauseGame(); }
    bool ArePoolsInitialized() const { return _poolsInitialized; }

    void OnCreate() override;
    void OnStart() override;

    std::string MinigameKey() const override;
    void OnInitGame() override { CreatePool(); }
    void OnRulesStart() override { InitializePools(); }
    void OnStartGame() override;
    void OnFinishGame() override;
    void OnInvulnerabilityToggle(bool isOn, float duration) override;
    void OnPauseGame() override;
    void OnResumeGame() override;
    void OnContinueGame() override;
    void OnUpdateSoundState(MinigameStates) override {}
    void OnAddScore(int amount, Ref<IMinigameScoresEmitter> emitter) override;
    void OnAttemptFailed() override;

private:
    Routine WaitAndPause(float waitTime);

    bool _poolsInitialized = false;
};

}  // namespace DropDown
