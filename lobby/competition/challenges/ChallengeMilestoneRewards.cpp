/*
 * Gathers the inbox rewards that belong to challenge milestones and hands them out in two stages.
 * The indicator counts the distinct milestone keys whenever the number of rewards changes, and
 * shows or hides the chest to match. Its tap opens the view, which sorts the rewards into chests
 * of its own and then loops: CreateMovingPoint launches the first reward of the first chest, and
 * OnMovingComplete strikes it off and either launches the next or closes the view. Both halves
 * collect unpresentable rewards without a flight, so those never hold up the loop.
 */
#include "lobby/competition/challenges/ChallengeMilestoneRewards.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/text/TextProvider.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "server/model/Balance.h"
#include "server/model/Reward.h"
#include "ui/tweens/MBTweenAnimation.h"
#include "ui/widgets/CanvasExtension.h"

using CanvasExtension::AddCanvas;
using CanvasExtension::RemoveCanvas;
using Lobby::Controller::RewardController;
using Schema::RewardPtr;

namespace {

// Both halves look at rewards of this source only.
constexpr auto InboxSource = "inbox";

// A null reward is refused first, so callers may pass entries of the list unchecked. The source
// data is read only after the source has matched.
bool IsChallengeReward(const RewardPtr& reward) {
    return reward && reward->Source == InboxSource &&
           RewardController::GetSourceData<std::string>("type", reward) == "challenge";
}

std::string KeyOf(const RewardPtr& reward) { return RewardController::GetSourceData<std::string>("uniqKey", reward); }

}  // namespace

// Counts milestones, not rewards: keys "a", "a" and "b" give 2, which also switches the
// many-rewards mark on, while "a" twice gives 1 and leaves it off. A challenge reward without a
// key can't be assigned to a milestone, so it is collected here and not counted.
void ChallengeMilestoneRewardIndicator::RefreshView() {
    _refresh = false;
    if (!_rewardController) return;
    std::set<std::string> keys;
    std::vector<int> unnamed;
    for (const RewardPtr& reward : _rewardController->Rewards()) {
        if (!IsChallengeReward(reward)) continue;
        const std::string key = KeyOf(reward);
        if (key.empty())
            unnamed.push_back(reward->Id);
        else
            keys.insert(key);
    }
    // The ids are collected only after the loop, so that the walk over the rewards is finished
    // before a collect can change them.
    for (const int id : unnamed) _rewardController->CollectNoAwait(id, true);

    const int count = static_cast<int>(keys.size());
    if (_manyRewardsIndicator) _manyRewardsIndicator->SetActive(count > 1);
    if (_rewardsCounter) _rewardsCounter->SetText(std::to_string(count));
    // A change that is still under way would work towards an outdated count, so it is stopped
    // before a new one starts.
    _showing.Stop();
    if (Object().ActiveInHierarchy())
        _showing = StartRoutine(SetShown(count > 0));
    else
        _refresh = true;
}

// Only opens the view; no reward is collected by the indicator here. The view does that while it
// presents them.
void ChallengeMilestoneRewardIndicator::OnButtonClick() {
    if (_animation && !_openChestAnimClip.empty()) _animation->Play(_openChestAnimClip);
    if (_openChestEffect) _openChestEffect->Play();
    if (_idleEffect) _idleEffect->Stop();
    if (_collectRewardView) _collectRewardView->Show();
    if (_soundManager) _soundManager->PlaySound(AudioConfig::SoundTypes::ButtonConfirmClick);
}

void ChallengeMilestoneRewardIndicator::OnEnable() {
    if (_refresh) RefreshView();
}

void ChallengeMilestoneRewardIndicator::DependencyInitialize(IDependencyContainer& container,
                                                             const Lifetime& lifetime) {
    // _isShown starts as false, and SetShown(false) then returns without touching the root. The
    // root must therefore be hidden here for the two to agree.
    if (_viewRoot) _viewRoot->SetActive(false);
    _collectRewardView = container.GetService<CollectMilestoneRewardView>();
    _soundManager = container.GetService<Audio::SoundManager>();
    if (_button) *_click = _button->onClick.Subscribe([this] { OnButtonClick(); });
    _rewardController = container.GetService<RewardController>();
    if (_rewardController)
        _rewardController->Rewards().CountChanged().Subscribe([this](int) { RefreshView(); }).AddTo(lifetime);
    // Covers the rewards that wait already, without relying on a change of their number.
    RefreshView();
}

// Brings the chest to the wanted state and does nothing if it is there already. The root is
// switched on before the show clip, so that the clip can be seen, but off only after the hide clip
// has run its length. With no clip to play, the root is switched at once.
Routine ChallengeMilestoneRewardIndicator::SetShown(bool shown) {
    // RefreshView stops the pending routine on every call, so of several refreshes within one
    // frame only the last gets past this wait.
    co_await NextFrame();
    if (shown == _isShown) co_return;
    if (shown && _viewRoot) _viewRoot->SetActive(true);
    const std::string& clip = shown ? _showAnimClip : _hideAnimClip;
    if (_animation && !clip.empty() && _animation->Play(clip)) {
        co_await RealSeconds(_animation->State(clip).Length());
        if (!shown && _viewRoot) _viewRoot->SetActive(false);
    } else if (_viewRoot) {
        _viewRoot->SetActive(shown);
    }
    if (shown && _idleEffect) _idleEffect->Play();
    // Set last, so IsShown reports the old state until the clip has ended.
    _isShown = shown;
}

// Sets the view up before its opening tween starts. The rest follows from that tween: reaching its
// end state calls OnShown, which launches the first reward. The canvases and the gesture lock
// taken here are given back in OnHided.
void CollectMilestoneRewardView::Show() {
    AddCanvas(Object(), 1, true);
    if (_indicator) AddCanvas(_indicator->Object(), 2, false);
    // Must come before the tween's end state is requested, since OnShown takes its first reward
    // from these chests.
    PrepareChests();
    if (_showHideAnim) _showHideAnim->SetEndState();
    if (_setRewardNameAnim) _setRewardNameAnim->SetBeginStateImmediately();
    if (_setMilestoneTitleAnim) _setMilestoneTitleAnim->SetEndState();
    if (_tapToContinueAnim) _tapToContinueAnim->SetBeginStateImmediately();
    if (_partsGestureSwitcher) _partsGestureSwitcher->AddLocker(this);
}

void CollectMilestoneRewardView::OnFadeClick() {
    MilestoneRewardMovingPoint::SendOn(_currentMovingPoint, _setRewardNameAnim, _beforeTapToContinue,
                                       _tapToContinueAnim);
}

void CollectMilestoneRewardView::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _container = container.GetService<DependancyContainer>();
    *_lifeTime = lifetime;
    // Maps a balance's material to the counter on which it lands. A counter that is absent gets no
    // entry, and CreateMovingPoint then collects that material without a flight.
    auto& receptacles = *_movingPointsReceptacles;
    receptacles.clear();
    if (const auto spins = container.GetService<SpinsCountBehaviour>()) receptacles["spin"] = spins;
    if (const auto tickets = container.GetService<TicketsCountBehaviour>()) receptacles["ticket"] = tickets;
    _rewardController = container.GetService<RewardController>();
    _partsGestureSwitcher = container.GetService<PartsGestureSwitcher>();
    _analyticsAggregator = container.GetService<Analytics::AnalyticsAggregator>();
    auto& handlers = *_handlers;
    handlers.clear();
    if (_showHideAnim) {
        // Done before the handlers are attached, so that this first reset doesn't run OnHided for
        // a view that was never shown.
        _showHideAnim->SetBeginStateImmediately();
        handlers.push_back(_showHideAnim->OnBeginStateSet.Subscribe([this] { OnHided(); }));
        handlers.push_back(_showHideAnim->OnEndStateSet.Subscribe([this] { OnShown(); }));
    }
    if (_fadeButton) handlers.push_back(_fadeButton->onClick.Subscribe([this] { OnFadeClick(); }));
    // The prototype only serves for copying; each copy is switched on by itself.
    if (_movingPointsPrototype) _movingPointsPrototype->Object().SetActive(false);
}

void CollectMilestoneRewardView::Dispose() {
    for (Subscription& handler : *_handlers) handler.Dispose();
}

// Takes a snapshot of the inbox, grouped by milestone key. With key "b" on ids 1 and 3, key "a" on
// id 2 and an unrelated inbox reward 4, the chests are a: [2] and b: [1, 3], and 4 is collected at
// once. The map is sorted by key, so the prizes appear in the order 2, 1, 3.
void CollectMilestoneRewardView::PrepareChests() {
    auto& chests = *_chests;
    chests.clear();
    if (!_rewardController) return;
    std::vector<int> others;
    for (const RewardPtr& reward : _rewardController->Rewards()) {
        if (!reward || reward->Source != InboxSource) continue;
        if (IsChallengeReward(reward) && !KeyOf(reward).empty())
            chests[KeyOf(reward)].push_back(reward);
        else
            others.push_back(reward->Id);
    }
    for (const int id : others) _rewardController->CollectNoAwait(id, true);
    // A chest is created only together with its first reward, so front() has something to return.
    if (!chests.empty()) UpdateRewardTitle(chests.begin()->second.front());
}

void CollectMilestoneRewardView::UpdateRewardTitle(const RewardPtr& reward) {
    if (!_milestoneTitle) return;
    _milestoneTitle->SetText(
        TextProvider::GetMilestoneRewardTitle(RewardController::GetSourceData<std::string>("name", reward)));
}

// Presents the first reward of the first chest. The reward stays in its chest until
// OnMovingComplete removes it, even though it is collected while the flight still waits.
Task<> CollectMilestoneRewardView::CreateMovingPoint() {
    auto& chests = *_chests;
    if (chests.empty() || !_rewardController) co_return;
    // Key and reward are copied, because OnMovingComplete may erase the chest that holds them
    // while they are still needed below.
    const std::string key = chests.begin()->first;
    const RewardPtr reward = chests.begin()->second.front();
    // One event goes out for each run of rewards with the same key, so a chest of three rewards is
    // reported once.
    if (key != _lastChestKey) {
        _lastChestKey = key;
        if (_analyticsAggregator) {
            _analyticsAggregator->GetEvent("milestone_reward_collect")
                .AddParam("milestone_reward_collect", RewardController::GetSourceData<std::string>("name", reward))
                .Send();
        }
    }
    std::string material;
    int count = 0;
    if (reward->Balance) {
        const auto pairs = reward->Balance->GetNotEmptyPairs();
        // Only the first non-empty pair is presented; the collect goes by the reward's id.
        if (!pairs.empty()) std::tie(material, count) = pairs.front();
    }
    const auto receptacle = _movingPointsReceptacles->find(material);
    if (material.empty() || receptacle == _movingPointsReceptacles->end() || !receptacle->second ||
        !_movingPointsPrototype) {
        // Nothing can fly without a material, a counter or a prototype, so the reward counts as
        // finished at once and the loop moves on.
        OnMovingComplete(key);
        _rewardController->CollectNoAwait(reward->Id, true);
        co_return;
    }

    SceneObject& original = _movingPointsPrototype->Object();
    SceneObject& copy = Instantiate(original, original.Parent());
    // The prototype is inactive, and so its copy must be switched on.
    copy.SetActive(true);
    if (_indicator) copy.SetPosition(_indicator->MovingPointsStart());
    if (_container) _container->Appropriate(copy);
    _currentMovingPoint = copy.GetComponent<MilestoneRewardMovingPoint>();
    _currentMovingPoint->Configure(material, count, _moveToCenterSettings);
    // Subscribed before the flight is submitted, so that its completion can't be missed. The key
    // is captured by value, as this call may be long over by then.
    _currentMovingPoint->OnMovingCompleteObservable()
        .Subscribe([this, key] { OnMovingComplete(key); })
        .AddTo(*_lifeTime);
    receptacle->second->Submit(*_currentMovingPoint);
    if (_milestoneReward) _milestoneReward->SetText(TextProvider::GetMilestoneRewardLabel(material));
    if (_setRewardNameAnim) _setRewardNameAnim->SetEndState();
    UpdateRewardTitle(reward);
    _beforeTapToContinue = StartRoutine(TapHint());
    co_await _rewardController->Collect(reward->Id, true);
}

// Removes the reward just presented, and its chest once that is empty. From a: [2] and b: [1, 3],
// the calls leave b: [1, 3], then b: [3], then nothing, which starts the closing tween. An unknown
// key removes nothing, but still moves the loop on.
void CollectMilestoneRewardView::OnMovingComplete(std::string chestKey) {
    auto& chests = *_chests;
    const auto chest = chests.find(chestKey);
    if (chest != chests.end()) {
        if (!chest->second.empty()) chest->second.erase(chest->second.begin());
        if (chest->second.empty()) chests.erase(chest);
    }
    if (chests.empty()) {
        if (_showHideAnim) _showHideAnim->SetBeginState();
    } else {
        CreateMovingPoint();
    }
}

void CollectMilestoneRewardView::OnShown() { CreateMovingPoint(); }

// Runs when the closing tween has reached its begin state, and undoes what Show added, so that the
// pages can be swiped again.
void CollectMilestoneRewardView::OnHided() {
    RemoveCanvas(Object());
    if (_indicator) RemoveCanvas(_indicator->Object());
    if (_partsGestureSwitcher) _partsGestureSwitcher->RemoveLocker(this);
}

// Reveals the hint only after a delay, 3 seconds unless configured otherwise. The handle is kept
// so that OnFadeClick can pass it on with the tap.
Routine CollectMilestoneRewardView::TapHint() {
    co_await Seconds(_timeToTapToContinue);
    if (_tapToContinueAnim) _tapToContinueAnim->SetEndState();
}
