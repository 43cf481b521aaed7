/*
 * Turns leaderboard rows into a list of entries with heights, and gives objects only to the
 * entries near the visible area. SetData clears the board and has UpdateScrollView lay out the
 * entries and size the content; from then on scroll events lead to OnScrollContent, which walks
 * the entries from the top, adding up heights to find where each one stands. Pooled rows are taken
 * and returned as they pass the edges, milestone copies are only shown and hidden, and the
 * player's row is a single object held within the view.
 */
#include "lobby/competition/leaderboard/LeaderboardScrollController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutTransform.h"
#include "engine/ui/ScrollView.h"
#include "lobby/competition/leaderboard/LeaderboardFirstPlaceItem.h"
#include "lobby/competition/leaderboard/LeaderboardMilestoneScrollItem.h"
#include "lobby/competition/leaderboard/LeaderboardScrollItem.h"
#include "lobby/controllers/ChallengeController.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/UserController.h"
#include "ui/widgets/SimpleTemplatePool.h"

using namespace Lobby::Controller;

namespace {

// The delimiter is tied to a row with exactly this position; if the records have none, no
// delimiter is added.
constexpr int DelimiterBefore = 101;

}  // namespace

void LeaderboardScrollController::SetData(const std::vector<Schema::LeaderboardUserPtr>& records,
                                          const Ref<ChallengeController>& controller) {
    *_currentData = records;
    _selectedChallengeController = controller;
    _hasData = true;
    // Has to precede UpdateScrollView, which appends to the entries and never empties them.
    ClearBoard();
    UpdateScrollView();
}

// Pooled objects go back to their pool. Anything else, such as a milestone copy, was instantiated
// for its entry alone and is destroyed. The reference is cleared so that the entry counts as
// having no object.
void LeaderboardScrollController::Release(ScrollEntry& entry) {
    if (!entry.ScrollItem) return;
    const Ref<PoolableObject> pooled = entry.ScrollItem->GetComponent<PoolableObject>();
    if (pooled && pooled->ParentPool) {
        pooled->ReturnToPool();
    } else {
        ::Destroy(entry.ScrollItem);
    }
    entry.ScrollItem = {};
}

void LeaderboardScrollController::ClearBoard() {
    if (_firstPlaceItem) _firstPlaceItem->SetUser(nullptr, {});
    if (_scrollRect) _scrollRect->StopMovement();
    for (ScrollEntry& entry : *_scrollEntries) {
        // The player's row belongs to the scene and is used again for the next data, so it is
        // hidden and detached, not passed to Release, which could destroy it.
        if (_localPlayerItem && entry.ScrollItem == Ref(_localPlayerItem->Object())) {
            _localPlayerItem->Object().SetActive(false);
            entry.ScrollItem = {};
        } else {
            Release(entry);
        }
    }
    if (_localPlayerItem) _localPlayerItem->Object().SetActive(false);
    _scrollEntries->clear();
    if (LayoutTransform* content = Content()) content->SetAnchoredPosition({0, 0});
}

void LeaderboardScrollController::UpdateScrollView() {
    if (_currentData->empty()) {
        if (_firstPlaceItem) _firstPlaceItem->SetUser(nullptr, _selectedChallengeController);
        return;
    }
    // Restores the height that DependencyInitialize recorded, so that has to have run before.
    if (_viewport) _viewport->SetSizeDelta({_viewport->SizeDelta().x, _viewportSizeDeltaY});
    const float h = _itemsPool && _itemsPool->Template ? _itemsPool->Template->LayoutTransform()->SizeDelta().y : 100;
    float sum = 0;
    for (const Schema::LeaderboardUserPtr& row : *_currentData) {
        if (!row) continue;
        if (row->Position == DelimiterBefore && _delimetersPool && _delimetersPool->Template) {
            const float height = _delimetersPool->Template->LayoutTransform()->Height();
            _scrollEntries->push_back({.Data = nullptr, .ItemHeight = height, .Pool = _delimetersPool});
            sum += height;
        }
        if (row->Position == 1) {
            if (_firstPlaceItem) _firstPlaceItem->SetUser(row, _selectedChallengeController);
            // The leader lives on the card and gets no entry, and milestones named in its cursors
            // are passed over too.
            continue;
        }
        if (row->Cursors.is_array() && !row->Cursors.empty() && _selectedChallengeController) {
            for (const Json& cursor : row->Cursors) {
                if (!cursor.is_string()) continue;
                const auto& milestones = _selectedChallengeController->Challenge.InboxMilestones();
                // Cursors refer to milestones by Name, whereas the template is picked later by
                // rule type.
                const auto found = std::ranges::find_if(milestones, [&](const Schema::InboxMilestonePtr& milestone) {
                    return milestone && milestone->Name == cursor.get<std::string>();
                });
                if (found == milestones.end()) continue;
                const size_t before = _scrollEntries->size();
                AddMilestoneEntry(*found);
                // AddMilestoneEntry may add nothing, for want of a template or content. Comparing
                // sizes keeps the previous entry's height from being counted twice.
                if (_scrollEntries->size() > before) sum += _scrollEntries->back().ItemHeight;
            }
        }
        _scrollEntries->push_back({.Data = row, .ItemHeight = h, .Pool = _itemsPool});
        sum += h;
    }
    // The rows, and half a row to spare below the last, whatever the content's anchors.
    if (LayoutTransform* content = Content()) content->SetSizeAlong(Vertical, h / 2 + sum);
    // Pooled entries have no objects yet, so the ones in view are created here without waiting for
    // a scroll.
    OnScrollPositionChanged();
}

// Unlike the other rows, a milestone gets its object at once, because its height comes from
// SetData. A rule type without a template drops the milestone.
void LeaderboardScrollController::AddMilestoneEntry(const Schema::InboxMilestonePtr& milestone) {
    const std::string name = milestone ? milestone->GetMilestoneRuleType() : "others";
    const auto found = _milestoneItemsDict.find(name);
    LayoutTransform* content = Content();
    if (found == _milestoneItemsDict.end() || !found->second || !content) return;
    SceneObject& copy = Instantiate(*found->second, Ref(content->Object()));
    const Ref<LeaderboardMilestoneScrollItem> item = copy.GetComponent<LeaderboardMilestoneScrollItem>();
    const float height = item ? item->SetData(name, milestone ? milestone->Rewards : std::vector<Schema::BalancePtr>{})
                              : LayoutTransform::Of(copy).Height();
    // Inactive until the scrolling places it, so that it never shows where the template stood.
    copy.SetActive(false);
    // The empty Pool is what tells OnScrollContent to hide this object when out of view and keep
    // it for later.
    _scrollEntries->push_back({.ScrollItem = copy, .Data = nullptr, .ItemHeight = height, .Pool = {}});
}

void LeaderboardScrollController::OnScrollPositionChanged() {
    if (LayoutTransform* content = Content()) OnScrollContent(content->AnchoredPosition().y);
}

void LeaderboardScrollController::OnScrollContent(float y) {
    LayoutTransform* content = Content();
    if (!_hasData || !content) return;
    const float v = VisibleHeight();
    const bool isMax = IsMaxScore();
    float offset = 0;
    for (ScrollEntry& entry : *_scrollEntries) {
        // Positions run downwards from 0 at the content's top, so the visible band reaches from -y
        // to -y - v.
        const float centre = offset - entry.ItemHeight / 2;
        if (IsOwnRow(entry) && _localPlayerItem) {
            const float height = entry.ItemHeight;
            float g = std::min(centre, -height / 2 - y);
            // Holds the row fully inside the band. With height 100, y 250 and v 400 the centre may
            // lie between -300 and -600, so a row at -1050 sticks to the bottom at -600. At y 1200
            // the upper limit is -1250, and the same row sticks to the top.
            if (g < height / 2 - y - v) g = height / 2 - y - v;
            SceneObject& own = _localPlayerItem->Object();
            if (!entry.ScrollItem) {
                own.SetActive(true);
                entry.ScrollItem = own;
                // SetUser returns the row's real height, which replaces the template's and shifts
                // the entries after it.
                entry.ItemHeight = _localPlayerItem->SetUser(*entry.Data, isMax);
            }
            own.SetAsLastSibling();
            // Placed on every pass, since a stuck row has to move against the content to stay
            // still on screen.
            LayoutTransform::Of(own).SetAnchoredPosition({0, g});
        } else if (centre <= entry.ItemHeight - y && centre >= -entry.ItemHeight - y - v) {
            if (!entry.ScrollItem && entry.Pool) {
                PoolableObject& pooled = entry.Pool->SpawnObject();
                SceneObject& object = pooled.Object();
                object.SetParent(content->Object(), Keep::LocalPose);
                object.SetActive(true);
                entry.ScrollItem = object;
                LayoutTransform::Of(object).SetAnchoredPosition({0, centre});
                // Delimiters come through here as well; they carry no Data and need no filling.
                if (auto* row = dynamic_cast<LeaderboardScrollItem*>(&pooled); row && entry.Data) {
                    row->SetUser(*entry.Data, isMax);
                }
            } else if (entry.ScrollItem && !entry.ScrollItem->ActiveSelf()) {
                entry.ScrollItem->SetActive(true);
                LayoutTransform::Of(*entry.ScrollItem).SetAnchoredPosition({0, centre});
            }
        } else if (entry.ScrollItem) {
            if (entry.Pool) {
                Release(entry);
            } else {
                entry.ScrollItem->SetActive(false);
            }
        }
        // Runs for entries without objects too, as later positions depend on every height above
        // them.
        offset -= entry.ItemHeight;
    }
    // Stuck to an edge, the player's row is drawn over the rows that slide under it.
    if (_localPlayerItem && _localPlayerItem->Object().ActiveSelf()) _localPlayerItem->Object().SetAsLastSibling();
}

void LeaderboardScrollController::ScrollTo(float targetY) {
    LayoutTransform* content = Content();
    if (!content) return;
    // Two tweens at once would both write the content's position.
    _scrollTween->Kill();
    const Vec2 from = content->AnchoredPosition();
    // The tween outlives this call, so it holds a Ref and checks it at each step.
    const Ref<LayoutTransform> moved = *content;
    *_scrollTween = Tweens::Value(*this, from.y, targetY, ScrollSeconds, [moved, x = from.x](float y) {
                        if (moved) moved->SetAnchoredPosition({x, y});
                    }).SetEase(Ease::OutQuad);
}

void LeaderboardScrollController::ScrollToTop() { ScrollTo(0); }

void LeaderboardScrollController::OnScrollToItem(LeaderboardScrollItem* item) {
    if (!item) return;
    const int p = item->GetPosition();
    float sum = 0;
    for (const ScrollEntry& entry : *_scrollEntries) {
        sum += entry.ItemHeight;
        if (entry.Data && entry.Data->Position == p - 1) break;
    }
    // The sum reaches the lower edge of the row one place ahead, and taking off half the view
    // brings that edge to the middle. For place 6, with places 2 to 5 at 100 each and a view of
    // 600, the target is 400 - 300 = 100.
    ScrollTo(sum - VisibleHeight() / 2);
}

bool LeaderboardScrollController::IsMaxScore() const {
    return _selectedChallengeController && _selectedChallengeController->Challenge.IsMaxScoreChallenge();
}

bool LeaderboardScrollController::IsOwnRow(const ScrollEntry& entry) const {
    // Without a user controller no row counts as the player's, and all are drawn from the pool.
    return entry.Data && _userController && entry.Data->Id == _userController->User.Id().Value();
}

float LeaderboardScrollController::VisibleHeight() const {
    if (_viewport) return _viewport->Height();
    return _scrollRect ? _scrollRect->Viewport().Height() : 0;
}

// Null when the scroll view or its content is missing, so callers test it before use.
LayoutTransform* LeaderboardScrollController::Content() const {
    return _scrollRect && _scrollRect->content ? &*_scrollRect->content : nullptr;
}

void LeaderboardScrollController::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _userController = container.GetService<UserController>();
    if (_viewport) _viewportSizeDeltaY = _viewport->SizeDelta().y;
    if (_firstPlaceItem) {
        _firstPlaceItem->Init(container.GetService<ServerTimeController>(),
                              container.GetService<ChallengesController>(), lifetime);
    }
    for (const MilestoneItem& milestone : _milestoneItems) {
        if (!milestone.ItemPrototype) continue;
        milestone.ItemPrototype->SetActive(false);
        // If two items share a name, the later one wins.
        _milestoneItemsDict[milestone.MilestoneName] = milestone.ItemPrototype;
    }
    for (const Ref<SimpleTemplatePool>& pool : {_itemsPool, _delimetersPool}) {
        // Templates are only copied and measured, so they must not show in the list themselves.
        if (pool && pool->Template) pool->Template->Object().SetActive(false);
    }
    if (_localPlayerItem) _localPlayerItem->Object().SetActive(false);
}

// Listens only while enabled; OnDisable drops the subscription.
void LeaderboardScrollController::OnEnable() {
    if (!_scrollRect) return;
    *_scrollHandler = _scrollRect->onValueChanged.Subscribe([self = Ref(*this)](Vec2) {
        if (self) self->OnScrollPositionChanged();
    });
}

void LeaderboardScrollController::OnDisable() { _scrollHandler->Dispose(); }
