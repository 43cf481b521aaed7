/*
 * Forwards points and failed attempts to the game instance and keeps a local score beside them,
 * which a timed boost inflates. ScoreInc changes only the number; the text follows when
 * ScoreUpdate is called. Without a game instance the local score still counts, but the boost does
 * not start.
 */
#include "minigames/drop_down/ProtoSimpleScoring.h"

#include "engine/ui/Text.h"
#include "minigames/drop_down/DropDownBall.h"
#include "minigames/drop_down/DropDownMinigameInstance.h"

namespace DropDown {

void ProtoSimpleScoring::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _gameManager = container.GetService<DropDownMinigameInstance>();
}

void ProtoSimpleScoring::OnStart() {
    if (m_scoreTextObject) {
        m_isScoreValid = true;
        ScoreUpdate();
    }
    if (m_strikeTextObject) {
        m_isStrikeValid = true;
        StrikeUpdate();
    }
}

void ProtoSimpleScoring::ScoreInc(int pScoreIncrement, Ref<IMinigameScoresEmitter> pEmitter) {
    // The game receives the plain increment. With the modifier at 2, a boosted 10 reaches it as 10
    // and adds 20 to the local score.
    if (_gameManager) _gameManager->OnAddScore(pScoreIncrement, std::move(pEmitter));
    if (m_powerupBoostOn) {
        m_currentScore = RoundToInt(m_powerupBoostModifier * static_cast<float>(pScoreIncrement) + m_currentScore);
    } else {
        m_currentScore += pScoreIncrement;
    }
}

void ProtoSimpleScoring::StrikeInc() {
    if (_gameManager) _gameManager->OnAttemptFailed();
}

void ProtoSimpleScoring::PowerupScoreBoost() {
    // Ending the earlier routine first gives a second power-up its full length; otherwise the
    // older one would switch the boost off early.
    _powerupCorr.Dispose();
    _powerupCorr = RunRoutine(PowerupBoost());
}

Routine ProtoSimpleScoring::PowerupBoost() {
    const Ref<ProtoSimpleScoring> self = this;
    const Ref<DropDownMinigameInstance> game = _gameManager;
    if (!game || !game->m_ballObject) co_return;
    m_powerupBoostOn = true;
    game->m_ballObject->ScoreBoost(true);
    co_await Seconds(m_powerupBoostLength);
    // Either object may be gone after the wait, so both are tested again.
    if (!self) co_return;
    m_powerupBoostOn = false;
    if (game && game->m_ballObject) game->m_ballObject->ScoreBoost(false);
}

void ProtoSimpleScoring::ScoreUpdate() {
    if (!m_scoreTextObject) return;
    m_scoreText = m_scoreHeader + std::to_string(m_currentScore);
    m_scoreTextObject->SetText(m_scoreText);
}

void ProtoSimpleScoring::StrikeUpdate() {
    if (!m_strikeTextObject) return;
    m_strikeText = m_strikeHeader + std::to_string(m_currentStrike) + "/" + std::to_string(m_maxStrike);
    m_strikeTextObject->SetText(m_strikeText);
    if (m_currentStrike < m_maxStrike) return;
    if (m_resultsScoreText) m_resultsScoreText->SetText(m_scoreHeader + std::to_string(m_currentScore));
    if (_gameManager) _gameManager->OnFinishGame();
}

}  // namespace DropDown
