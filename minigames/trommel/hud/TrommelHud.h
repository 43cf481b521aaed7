/// The trommel's own screen parts: messages, the level bar, the score, the tutorial arrows, and two idle panels.
#pragma once

#include <deque>

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "minigames/framework/MinigameHUD.h"

class MBTweenAnimation;
class ProgressBar;
class Text;
namespace Audio {
class SoundManager;
}

namespace TrommelGame {

class ChunkGenerator;
class GameManager;
class StoneChunk;

class TrommelHUD : public MinigameHUD {};

/// Shows one message at a time, in the order they came: a warning when a boss wave comes, praise at a new level.
class TrommelUIOSDMessages : public Component, public IDependency, public ITypeProvider {
public:
    struct Message {
        std::string Text;
        float Time = 0;  ///< Seconds fully shown.
    };

    Ref<::Text> mainText;
    Ref<MBTweenAnimation> showAnimation;

    void ShowMessage(const std::string& text, float time);
    bool IsShowing() const { return static_cast<bool>(showMessageCorr); }
    int QueuedCount() const { return static_cast<int>(mesageQueue->size()); }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void BossSpawnHandler(const Ref<StoneChunk>& chunk);
    void NewProgressLevel(int level);
    void TryShowNext();
    Routine ShowMessageCorr(Message message);

    Ref<ChunkGenerator> generator;
    Ref<Audio::SoundManager> _soundManager;
    Ref<TrommelGame::GameManager> gameManager;
    Transient<std::deque<Message>> mesageQueue;
    RoutineHandle showMessageCorr;
};

/// The level now and next, and a bar that fills smoothly towards the boss wave.
class TrommelDrellingLevelingIndicator : public Component, public IDependency {
public:
    Ref<MBTweenAnimation> showAnimation;
    Ref<MBTweenAnimation> scaleAnimation;  ///< Once a level, when the bar is full.
    Ref<ProgressBar> progressBar;
    Ref<Text> curLevelText, nextLevelText;
    float scoreDamping = 0.3f;

    void OnProgressLevelChanged(int level);
    void OnProgressLevelTokensChanged(int curTokens, int maxTokens);
    float CurScore() const { return curScore; }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnFrame() override;

private:
    Ref<TrommelGame::GameManager> gameManager;
    float targetScore = 0, curScore = 0, maxScore = 1, dampingVelocity = 0;
    bool isTrigerred = false;
};

class MinigameScoresLabel : public Component, public IDependency {
public:
    Ref<Text> scoresLabel;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};

/// Shows its arrows one after another, in a loop.
class TutorialArrow : public Component {
public:
    std::vector<Ref<SceneObject>> arrowsObjects;
    float chngeTime = 0.2f;

    int CurArrowIndex() const { return curArrowIndex; }

    void OnStart() override { Next(); }
    void OnFrame() override;

private:
    void Next();

    int curArrowIndex = -1;
    float timeRemaining = 0;
};

class TrommelUIBonusIndicator : public Component {
public:
    Ref<Text> timerTextObj;

    void SetTimerText(const std::string& value);

private:
    std::string timerText;
};

/// Hides itself; its writers show what the generator is doing when called.
class TrommelUIDebugInfo : public Component, public IDependency {
public:
    Ref<Text> chunkNameText, playTimeLabel, difficultyLabel, chunkMoveScale, milestoneLabel, modificatorsLabel;

    void OnCurrentChunkChanbged(const Ref<StoneChunk>& chunk);
    void OnChunkMoveScaleChanged(float scale);
    void OnPlayTimeChanged(int seconds);
    void OnModificatorsChanged();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<TrommelGame::GameManager> _gameManager;
    Ref<ChunkGenerator> _chunkGenerator;
};

}  // namespace TrommelGame
