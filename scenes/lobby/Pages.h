/// The builders of what fills the lobby's frame.
///
/// A page's `area` is the room between the bars, 1080 wide, and moves with the page. All pages share one purple
/// backdrop. A page is inactive while it is parked.
#pragma once

#include "scenes/lobby/Frame.h"

class MainViewGamePart;
class MainViewLeadersPart;
class MainViewShopPart;
class MainViewSocialPart;
class MainViewSpinPart;

namespace LobbyScene {

// These areas are 1560 high.
void BuildShopPage(const Frame& frame, MainViewShopPart& part, SceneObject& area);
void BuildLeadersPage(const Frame& frame, MainViewLeadersPart& part, SceneObject& area);
void BuildSocialPage(const Frame& frame, MainViewSocialPart& part, SceneObject& area);
// These lie under the sticky bar too, and are 1420 high.
void BuildSpinPage(const Frame& frame, MainViewSpinPart& part, SceneObject& area);
void BuildGamePage(const Frame& frame, MainViewGamePart& part, SceneObject& area);

/// The carousel at the top of the Game page. Its slot is 1000 x 230, and blocks swipes.
void BuildBanners(const Frame& frame, SceneObject& slot);
/// The chest of milestone prizes, on the Play page.
void AddMilestoneChest(SceneObject& area);
/// The popup of a challenge period's real prize, to be made under the popup layer for each opening.
SceneObject& PrizePopupTemplate();
/// The challenges' results, prizes, terms and winner. After the pages, so that it finds the chest.
void BuildChallengeScreens(const Frame& frame);
/// The challenges' terms, and the winner's popup with what watches for winners.
void BuildChallengePopups(const Frame& frame);
void BuildOffers(const Frame& frame);
/// The places of the special offers on the pages: a card at the top of the store, a button on the Game page.
void AddShopOffer(SceneObject& list);
void AddOfferButton(SceneObject& area);
/// The offers' displays, by the paths that the offers name. Runs at start whichever scene is played; cold, so that
/// it lies apart from the code of the lobby itself.
[[gnu::cold]] void RegisterOfferTemplates();
void BuildRewardPresentation(const Frame& frame);
void BuildSettings(const Frame& frame);
/// Last, so that it finds the controls that its tips point at.
void BuildTips(const Frame& frame);

}  // namespace LobbyScene
