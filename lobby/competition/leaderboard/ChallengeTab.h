/// One tab of the leaderboard's row of tabs, named after its challenge.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

class Button;
class LeadersPartLeaderboardTabSwitcher;
class Text;
namespace Ftue {
class ChallengeTabFtueEventContainer;
}

class ChallengeTab : public Component {
public:
    using OnClick = std::function<void(const std::string&)>;

    Ref<Button> _button;
    Ref<SceneObject> _activeView, _inactiveView;
    Ref<Text> _activeText, _inactiveText;
    /// The tips about this tab, which take their keys from its challenge. May be missing.
    Ref<Ftue::ChallengeTabFtueEventContainer> _challengeFtueEventContainer;

    /// In lower case.
    const std::string& challengeType() const { return _challengeType; }
    void SetChallengeType(const std::string& type);

    void Init(const std::string& pChallengeType, OnClick pOnClick, LeadersPartLeaderboardTabSwitcher& pTabSwitcher);
    /// Shows the tab as on when it is the selected one. Nothing for an empty selection.
    void SetActive(const std::string& pSelectedChallenge);
    /// Selects this tab's challenge.
    void SetActive();

    void OnDestroy() override;

private:
    std::string _challengeType;
    Ref<LeadersPartLeaderboardTabSwitcher> _tabSwitcher;
    Transient<Subscription> _click;
};
