/// The result of a challenge run, whose score counts double. Playing again costs a ticket.
#pragma once

#include "lobby/competition/results/BaseResultPopup.h"

class PlayerReinforcementMessageManager;
class TicketsCountBehaviour;

class ChallengeResultPopup : public BaseResultPopup {
public:
    // The total before the run plus the value counted so far.
    Ref<Text> _weeklyScoreText;
    // Its begin state holds until the count-up is over or skipped; its end state offers the next
    // step.
    Ref<MBTweenAnimation> _buttonsShowAnimation;
    Ref<Text> _positiveReinforsmentLabel;
    // The wait between the two tallies.
    float _delayFromRegularScoreTo2XScoreStart = 1;

    using BaseResultPopup::ShowPopup;
    void ShowPopup() override;
    void OnPlayAgainButtonClick() override;
    void OnQuickShowButtonClicked() override;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void OnShown() override;
    Routine ScoreAnimCorr() override;
    void OnResultChanged(const std::shared_ptr<IMinigameResult>& result) override;
    void OnTallyLoop(float value) override;
    // Differs from the plain score, which is why the count has a second leg.
    int DisplayedScore() const override;

    /// Before this run.
    int _weeklyTotalScore = 0;
    // May be empty; the label then gets an empty text.
    Ref<PlayerReinforcementMessageManager> _reinforcementMessageManager;
    // May be empty, so each use checks it first.
    Ref<TicketsCountBehaviour> _ticketsCountBehaviour;
};
