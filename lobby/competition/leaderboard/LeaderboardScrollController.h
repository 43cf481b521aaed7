/// One challenge's leaderboard in a scroll view. Only rows near the visible area have objects, taken from pools as
/// they come into view. The leader has a card of its own, a delimiter follows the hundredth place, milestone rows
/// stand before the places that they pay for, and the player's own row stays in view.
#pragma once

#include <map>

#include "app/wiring/Dependency.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transient.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "server/model/InboxMilestone.h"
#include "server/model/LeaderboardUser.h"

namespace Lobby::Controller {
class ChallengeController;
class UserController;
}  // namespace Lobby::Controller
class LayoutTransform;
class LeaderboardFirstPlaceItem;
class LeaderboardScrollItem;
class ScrollView;
class SimpleTemplatePool;

class LeaderboardScrollController : public Component, public IDependency {
public:
    struct MilestoneItem {
        std::string MilestoneName;  ///< A milestone's rule type: "gold", "silver", "bronze", or "others".
        Ref<SceneObject> ItemPrototype;
    };

    struct ScrollEntry {
        Ref<SceneObject> ScrollItem;
        Schema::LeaderboardUserPtr Data;
        float ItemHeight = 0;
        Ref<SimpleTemplatePool> Pool;
    };

    static constexpr float ScrollSeconds = 0.75f;

    Ref<LayoutTransform> _viewport;
    Ref<ScrollView> _scrollRect;
    Ref<LeaderboardFirstPlaceItem> _firstPlaceItem;
    Ref<LeaderboardScrollItem> _localPlayerItem;
    Ref<SimpleTemplatePool> _itemsPool;
    Ref<SimpleTemplatePool> _delimetersPool;
    std::vector<MilestoneItem> _milestoneItems;

    const std::vector<ScrollEntry>& Entries() const { return *_scrollEntries; }
    const std::vector<Schema::LeaderboardUserPtr>& CurrentData() const { return *_currentData; }

    void SetData(const std::vector<Schema::LeaderboardUserPtr>& records,
                 const Ref<Lobby::Controller::ChallengeController>& controller);
    void ClearBoard();
    void UpdateScrollView();
    void OnScrollPositionChanged();
    /// `y` grows as the list scrolls down.
    void OnScrollContent(float y);
    void OnScrollToItem(LeaderboardScrollItem* item);
    void ScrollToTop();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsMaxScore() const;
    bool IsOwnRow(const ScrollEntry& entry) const;
    float VisibleHeight() const;
    LayoutTransform* Content() const;
    void AddMilestoneEntry(const Schema::InboxMilestonePtr& milestone);
    void ScrollTo(float targetY);
    static void Release(ScrollEntry& entry);

    Ref<Lobby::Controller::UserController> _userController;
    Ref<Lobby::Controller::ChallengeController> _selectedChallengeController;
    Transient<std::vector<Schema::LeaderboardUserPtr>> _currentData;
    Transient<std::vector<ScrollEntry>> _scrollEntries;
    std::map<std::string, Ref<SceneObject>> _milestoneItemsDict;
    float _viewportSizeDeltaY = 0;
    bool _hasData = false;
    Transient<Tween> _scrollTween;
    Transient<Subscription> _scrollHandler;
};
