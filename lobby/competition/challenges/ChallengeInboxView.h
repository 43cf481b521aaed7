/// The screen that tells the player how the last daily and weekly challenges ended, and whether a milestone came
/// of them. It builds up in order: daily, weekly, the milestone or no-milestone line, then its OK button.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/controllers/Names.h"
#include "server/model/InboxMessage.h"

class Button;
class MainUIView;
class MBTweenAnimation;
class Text;
class ChallengeInboxViewController;

class ChallengeInboxView : public Component, public IDependency {
public:
    Ref<MBTweenAnimation> _showHideAnim, _dailyRootAnim, _weeklyRootAnim, _milestoneRewardAnim,
        _textWithoutMilestoneAnim, _okButtonAnim;
    std::vector<float> _animationDelays;  ///< One a played tween, in the order in which they play.
    Ref<Text> _dailyPositionLabel, _dailyScoreLabel, _weeklyPositionLabel, _weeklyScoreLabel;
    Ref<Button> _okButton;

    /// Either result may be absent.
    void Show(const Schema::InboxMessagePtr& daily, const Schema::InboxMessagePtr& weekly,
              const std::vector<Schema::InboxMessagePtr>& milestones, ChallengeInboxViewController& viewController);
    void OnCloseClick();
    /// In insertion order.
    const std::vector<std::pair<std::string, std::string>>& AnalyticsParameters() const {
        return *_analyticsParameters;
    }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    void SendEvent(const char* name) const;

    Ref<ChallengeInboxViewController> _viewController;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;
    Ref<MainUIView> _mainUiView;
    Transient<std::vector<std::pair<std::string, std::string>>> _analyticsParameters;
    Transient<Subscription> _hidden, _okClick;
};
