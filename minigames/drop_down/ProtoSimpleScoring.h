/// The one way in for every point of the drop-down game. It also keeps the local score by which pillars are chosen.
#pragma once

#include <string>

#include "app/wiring/Dependency.h"
#include "engine/core/Subscription.h"
#include "minigames/framework/MinigameScoreData.h"

class Text;

namespace DropDown {

class DropDownMinigameInstance;

class ProtoSimpleScoring : public Component, public IDependency {
public:
    Ref<Text> m_scoreTextObject;   ///< May be empty.
    Ref<Text> m_strikeTextObject;  ///< May be empty.
    std::string m_scoreText;
    std::string m_scoreHeader = "SCORE: ";
    std::string m_strikeText;
    std::string m_strikeHeader = "STRIKE: ";
    int m_currentScore = 0;  ///< Grows by the boost factor while the score power-up runs; the run score does not.
    int m_scoreIncrement = 9;
    int m_currentStrike = 0;
    int m_maxStrike = 3;
    bool m_isScoreValid = false;
    bool m_isStrikeValid = false;
    Ref<Text> m_resultsScoreText;  ///< May be empty.
    bool m_powerupBoostOn = false;
    float m_powerupBoostModifier = 2;
    float m_powerupBoostLength = 6;  ///< Seconds of game time.

    void ScoreInc(int pScoreIncrement, Ref<IMinigameScoresEmitter> pEmitter);
    void StrikeInc();
    void PowerupScoreBoost();
    void ScoreUpdate();
    void StrikeUpdate();

    void OnStart() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { _powerupCorr.Dispose(); }

private:
    Routine PowerupBoost();

    Ref<DropDownMinigameInstance> _gameManager;
    Subscription _powerupCorr;
};

}  // namespace DropDown
