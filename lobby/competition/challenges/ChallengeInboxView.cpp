/*
 * Fills the challenge results screen, plays its parts in one after another and reports its opening
 * and closing. Show gathers the tweens to play and the analytics parameters side by side, and both
 * events send that same list. Closing runs the hide tween backwards to its begin state and then
 * tells the controller, which destroys the view.
 */
#include "lobby/competition/challenges/ChallengeInboxView.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/competition/challenges/ChallengeInboxViewController.h"
#include "lobby/screens/main/MainUIView.h"
#include "ui/tweens/MBTweenAnimation.h"

namespace {

// A missing key gives an empty string, so the label is blanked and does not keep the text of its
// template.
std::string DataText(const Schema::InboxMessagePtr& message, std::string_view key) {
    const Json* value = FindMember(message->Data, key);
    return value ? ToPlainText(*value) : std::string();
}

/// The server's text, letter for letter.
void SetPlain(const Ref<Text>& label, const std::string& text) {
    if (!label) return;
    // With rich text off, a tag such as <b> in the server's text appears as typed and does not
    // change the style.
    label->SetRichText(false);
    label->SetText(text);
}

}  // namespace

void ChallengeInboxView::Show(const Schema::InboxMessagePtr& daily, const Schema::InboxMessagePtr& weekly,
                              const std::vector<Schema::InboxMessagePtr>& milestones,
                              ChallengeInboxViewController& viewController) {
    _viewController = viewController;
    auto& parameters = *_analyticsParameters;
    // The list belongs to the view, so without this a second Show would append every key again.
    parameters.clear();
    std::vector<Ref<MBTweenAnimation>> toPlay;

    const auto result = [&](const Schema::InboxMessagePtr& message, const Ref<Text>& position, const Ref<Text>& score,
                            const Ref<MBTweenAnimation>& root, const char* parameter) {
        if (message) {
            SetPlain(position, DataText(message, "position"));
            SetPlain(score, DataText(message, "scoring"));
            toPlay.push_back(root);
            parameters.emplace_back(parameter, DataText(message, "scoring"));
        } else {
            // An absent result is put back to its begin state and stays out of `toPlay`, so it
            // takes up no delay slot. Analytics gets -1 in place of the score.
            if (root) root->SetBeginStateImmediately();
            parameters.emplace_back(parameter, "-1");
        }
    };
    result(daily, _dailyPositionLabel, _dailyScoreLabel, _dailyRootAnim, "score_daily");
    result(weekly, _weeklyPositionLabel, _weeklyScoreLabel, _weeklyRootAnim, "score_weekly");

    if (milestones.empty()) {
        toPlay.push_back(_textWithoutMilestoneAnim);
        if (_milestoneRewardAnim) _milestoneRewardAnim->SetBeginStateImmediately();
        // "others" means that a weekly result came without a milestone; a daily result alone gives
        // "none".
        parameters.emplace_back("milestone_type", weekly ? "others" : "none");
    } else {
        toPlay.push_back(_milestoneRewardAnim);
        if (_textWithoutMilestoneAnim) _textWithoutMilestoneAnim->SetBeginStateImmediately();
        parameters.emplace_back("milestone_type", milestones.front()->Name);
    }

    // Count stands for no main view. It gives an empty screen name, as does every part other than
    // Leaders and Game.
    const PartTypes part = _mainUiView ? _mainUiView->ActivePartType() : PartTypes::Count;
    parameters.emplace_back("triggered_screen", part == PartTypes::Leaders ? "leaders_screen"
                                                : part == PartTypes::Game  ? "main_screen"
                                                                           : "");
    SendEvent("challenge_result_screen_open");

    toPlay.push_back(_okButtonAnim);
    if (_showHideAnim) _showHideAnim->SetEndState();
    int slot = 0;
    for (const Ref<MBTweenAnimation>& animation : toPlay) {
        if (!animation) continue;
        const float delay = slot < static_cast<int>(_animationDelays.size()) ? _animationDelays[slot] : 0;
        ++slot;
        // Added to the entry's own delay, which changes this object for good. The controller makes
        // a fresh copy for each opening and calls Show on it once.
        for (auto& entry : animation->tweens) entry.delay += delay;
        animation->SetEndState();
    }
}

void ChallengeInboxView::OnCloseClick() {
    // Sent before the controller is told, since that destroys the view.
    SendEvent("challenge_result_screen_closed");
    if (!_showHideAnim) {
        if (_viewController) _viewController->OnViewHidden();
        return;
    }
    *_hidden = _showHideAnim->OnBeginStateSet.Subscribe([controller = _viewController] {
        // Captures the controller and not `this`, because OnViewHidden destroys the view whose
        // tween is raising the event.
        if (controller) controller->OnViewHidden();
    });
    // Started after the subscription, so that a tween which finishes at once is still heard.
    _showHideAnim->SetBeginState();
}

void ChallengeInboxView::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    if (_okButton) *_okClick = _okButton->onClick.Subscribe([this] { OnCloseClick(); });
    _analyticsAggregator = container.GetService<Analytics::AnalyticsAggregator>();
    _mainUiView = container.GetService<MainUIView>();
}

void ChallengeInboxView::Dispose() {
    // The click handler holds a bare `this`, so it must not outlast the view.
    _okClick->Dispose();
    _hidden->Dispose();
}

void ChallengeInboxView::SendEvent(const char* name) const {
    if (!_analyticsAggregator) return;
    auto event = _analyticsAggregator->GetEvent(name);
    for (const auto& [key, value] : *_analyticsParameters) event.AddParam(key, value);
    event.Send();
}
