/*
 * Keeps one tab's challenge type in lower case, so that matching it against a selection ignores
 * case. Init sets the type and hands it to the tips and the click handler. SetActive with a type
 * only switches the two views, while the one without arguments leaves the selection to the tab
 * switcher.
 */
#include "lobby/competition/leaderboard/ChallengeTab.h"

#include <algorithm>

#include "app/text/StringHelper.h"
#include "app/text/TextProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/competition/leaderboard/LeadersPartLeaderboardTabSwitcher.h"
#include "lobby/screens/tips/ChallengeTabFtueEventContainer.h"

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for a negative char, hence the unsigned char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void ChallengeTab::SetChallengeType(const std::string& type) { _challengeType = Lower(type); }

void ChallengeTab::Init(const std::string& pChallengeType, OnClick pOnClick,
                        LeadersPartLeaderboardTabSwitcher& pTabSwitcher) {
    // Comes first, since the tips and the click handler below read _challengeType.
    SetChallengeType(pChallengeType);
    const std::string name = TextProvider::GetLeadboardNameFromChallenge(StringExtentions::Capitalize(pChallengeType));
    if (_activeText) _activeText->SetText(name);
    if (_inactiveText) _inactiveText->SetText(name);
    if (_challengeFtueEventContainer) _challengeFtueEventContainer->InitChallengeTabFtueInfo(_challengeType);
    _tabSwitcher = pTabSwitcher;
    // The handler holds the type as it stands now, so a later SetChallengeType does not alter what
    // a click reports.
    if (_button && pOnClick) {
        *_click = _button->onClick.Subscribe([onClick = std::move(pOnClick), type = _challengeType] { onClick(type); });
    }
}

void ChallengeTab::SetActive(const std::string& pSelectedChallenge) {
    if (pSelectedChallenge.empty()) return;
    const bool on = Lower(pSelectedChallenge) == _challengeType;
    if (_activeView) _activeView->SetActive(on);
    if (_inactiveView) _inactiveView->SetActive(!on);
}

void ChallengeTab::SetActive() {
    if (_tabSwitcher) _tabSwitcher->OnTabSelectedByTab(this);
}

void ChallengeTab::OnDestroy() {
    _click->Dispose();
    _tabSwitcher = {};
}
