/*
 * Feeds the trommel's screen parts from the game manager and the chunk generator. Boss waves and
 * new levels become queued messages, which one routine at a time shows and then passes on to the
 * next. Level and token changes only set targets for the level bar, and its OnFrame eases the
 * shown value towards them. The arrows run on their own timer, and the debug writers act only when
 * called.
 */
#include "minigames/trommel/hud/TrommelHud.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/text/TextProvider.h"
#include "engine/animation/SmoothDamp.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Text.h"
#include "minigames/framework/ScoreLabels.h"
#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/chunks/ChunkGenerator.h"
#include "minigames/trommel/chunks/StoneChunk.h"
#include "ui/tweens/MBTweenAnimation.h"
#include "ui/widgets/ProgressBar.h"

// Gives EnumName the names that the debug panel prints, so a new modificator must be added here as
// well. It stands outside the namespace because Boost.Describe needs it in the enum's own.
BOOST_DESCRIBE_ENUM(MinigameModificators, Immortality, Shield, TimeSlow, GoldVision, ForceWave, ItemsAdd, ForceUp,
                    Shield2, GoldVision2)

namespace TrommelGame {

void TrommelUIOSDMessages::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _soundManager = container.GetService<Audio::SoundManager>();
    generator = container.GetService<ChunkGenerator>();
    if (generator)
        generator->CurrentChunk()
            .Subscribe([this](const Ref<StoneChunk>& chunk) { BossSpawnHandler(chunk); })
            .AddTo(lifetime);
    gameManager = container.GetService<TrommelGame::GameManager>();
    if (gameManager) gameManager->ProgressLevel.Subscribe([this](int level) { NewProgressLevel(level); }).AddTo(*this);
    if (showAnimation) showAnimation->SetBeginStateImmediately();
}

void TrommelUIOSDMessages::BossSpawnHandler(const Ref<StoneChunk>& chunk) {
    // The current chunk can be empty, and a boss wave outside active play gets neither sound nor
    // warning.
    if (!chunk || !gameManager || !gameManager->IsMinigameStateActive() || !chunk->IsBoss()) return;
    if (_soundManager) _soundManager->PlaySound(SoundsEnum::trommel_boss_fight_begin);
    ShowMessage(TextProvider::GetTrommelGameWarning("001"), 3);
}

void TrommelUIOSDMessages::NewProgressLevel(int level) {
    // Level 1 is where a run starts, so praise begins with level 2.
    if (level <= 1 || !gameManager || !gameManager->IsMinigameStateActive()) return;
    if (_soundManager) _soundManager->PlaySound(SoundsEnum::trommel_boss_fight_end);
    ShowMessage(TextProvider::GetPlayerSuccess(1), 1);
}

void TrommelUIOSDMessages::ShowMessage(const std::string& text, float time) {
    mesageQueue->push_back({text, time});
    TryShowNext();
}

void TrommelUIOSDMessages::TryShowNext() {
    // The routine's handle doubles as the busy flag: while it is set, messages wait in the queue,
    // and the running routine calls back here when it ends.
    if (showMessageCorr || mesageQueue->empty()) return;
    Message next = mesageQueue->front();
    mesageQueue->pop_front();
    showMessageCorr = StartRoutine(ShowMessageCorr(std::move(next)));
}

// Takes the message by value, so that its text lives in the routine across the waits.
Routine TrommelUIOSDMessages::ShowMessageCorr(Message message) {
    if (mainText) mainText->SetText(message.Text);
    const float t = showAnimation ? showAnimation->TotalDuration() : 0;
    if (showAnimation) showAnimation->SetEndState();
    // The time to slide in is added, so the message is fully shown for its whole Time. With Time 3
    // and a 0.5 second animation, the next message can start after 3.5 + 0.5 = 4 seconds.
    co_await Seconds(message.Time + t);
    if (showAnimation) showAnimation->SetBeginState();
    co_await Seconds(t);
    // Must be cleared before TryShowNext, which would otherwise see a message still showing and
    // leave the queue stuck.
    showMessageCorr = {};
    TryShowNext();
}

void TrommelDrellingLevelingIndicator::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    gameManager = container.GetService<TrommelGame::GameManager>();
    if (!gameManager) return;
    gameManager->ProgressLevel.Subscribe([this](int level) { OnProgressLevelChanged(level); }).AddTo(*this);
    // Pairs the tokens with their maximum, so a change of either one updates both ends of the
    // bar's fraction.
    gameManager->ProgressLevelTokens
        .CombineLatest(gameManager->ProgressLevelTokensMax, [](int tokens, int max) { return std::pair(tokens, max); })
        .Subscribe(
            [this](const std::pair<int, int>& value) { OnProgressLevelTokensChanged(value.first, value.second); })
        .AddTo(*this);
}

void TrommelDrellingLevelingIndicator::OnProgressLevelChanged(int level) {
    if (curLevelText) curLevelText->SetText(std::to_string(level));
    if (nextLevelText) nextLevelText->SetText(std::to_string(level + 1));
    // Empties the bar at once instead of easing it down. The target stays 0 until the next token
    // update, and a maximum of 1 keeps the division in OnFrame valid meanwhile.
    targetScore = curScore = 0;
    maxScore = 1;
    if (progressBar) progressBar->SetValue(0);
    // Arms the full-bar animation again for the new level.
    isTrigerred = false;
    if (scaleAnimation) scaleAnimation->SetBeginStateImmediately();
}

void TrommelDrellingLevelingIndicator::OnProgressLevelTokensChanged(int curTokens, int maxTokens) {
    targetScore = static_cast<float>(curTokens);
    maxScore = static_cast<float>(maxTokens);
}

void TrommelDrellingLevelingIndicator::OnFrame() {
    curScore = SmoothDamp(curScore, targetScore, dampingVelocity, scoreDamping, Time::Delta());
    // A maximum of 0 or less shows an empty bar instead of dividing by it.
    const float value = maxScore > 0 ? Clamp01(curScore / maxScore) : 0;
    if (progressBar) progressBar->SetValue(value);
    // The eased score creeps up on its target, so the test stops just short of 1: with 10 tokens
    // of 10 it fires above 9.99. The flag keeps the animation from restarting every frame while
    // the bar stays full.
    if (value > 0.999f && !isTrigerred) {
        isTrigerred = true;
        if (scaleAnimation) scaleAnimation->SetEndState();
    }
}

void MinigameScoresLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    if (const Ref<GameManager> game = container.GetService<TrommelGame::GameManager>())
        ShowScoreOn(game->Score(), scoresLabel, lifetime);
}

void TutorialArrow::OnFrame() {
    if (timeRemaining > 0) timeRemaining -= Time::Delta();
    if (timeRemaining <= 0) Next();
}

void TutorialArrow::Next() {
    // Rearmed before the empty check, so a list without arrows also waits out the full interval.
    timeRemaining = chngeTime;
    if (arrowsObjects.empty()) return;
    // Starting from -1, three arrows run 0, 1, 2, 0. An empty entry still takes its turn, with no
    // arrow shown.
    curArrowIndex = curArrowIndex + 1 < static_cast<int>(arrowsObjects.size()) ? curArrowIndex + 1 : 0;
    for (size_t i = 0; i < arrowsObjects.size(); ++i) {
        if (arrowsObjects[i]) arrowsObjects[i]->SetActive(static_cast<int>(i) == curArrowIndex);
    }
}

void TrommelUIBonusIndicator::SetTimerText(const std::string& value) {
    // Leaves the label alone while the text stays the same.
    if (value == timerText) return;
    timerText = value;
    if (timerTextObj) timerTextObj->SetText(value);
}

void TrommelUIDebugInfo::DependencyInitialize(IDependencyContainer&, const Lifetime&) { Object().SetActive(false); }

void TrommelUIDebugInfo::OnCurrentChunkChanbged(const Ref<StoneChunk>& chunk) {
    // Without a chunk the name and difficulty are blanked, but the milestone keeps its last text.
    if (!chunk) {
        if (chunkNameText) chunkNameText->SetText("");
        if (difficultyLabel) difficultyLabel->SetText("");
        return;
    }
    if (chunkNameText) chunkNameText->SetText("Chunk: " + chunk->Object().Name());
    if (difficultyLabel) difficultyLabel->SetText(fmt::format("diff: {}", chunk->DifficultyLevel()));
    if (milestoneLabel && _chunkGenerator)
        milestoneLabel->SetText("milestone: " + std::to_string(_chunkGenerator->CurrentMilestoneIndex()));
}

void TrommelUIDebugInfo::OnChunkMoveScaleChanged(float scale) {
    if (chunkMoveScale) chunkMoveScale->SetText(fmt::format("Dur. mult: {:.2f}", scale));
}

void TrommelUIDebugInfo::OnPlayTimeChanged(int seconds) {
    if (playTimeLabel) playTimeLabel->SetText("PlayTime: " + std::to_string(seconds) + " sec.");
}

void TrommelUIDebugInfo::OnModificatorsChanged() {
    if (!modificatorsLabel || !_gameManager) return;
    std::string text;
    // One tag for each kind, however many sources it has, such as [Shield][TimeSlow].
    for (const auto& [kind, sources] : _gameManager->Modificators()) text += fmt::format("[{}]", EnumName(kind));
    modificatorsLabel->SetText(text);
}

}  // namespace TrommelGame
