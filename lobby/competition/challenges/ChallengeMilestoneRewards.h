/// The chest of challenge milestone prizes: it shows while such prizes wait, with the number of milestones, and
/// its tap opens a view that presents the prizes one at a time, each waiting for a tap before it flies to its counter.
///
/// A milestone prize is a reward from the inbox whose source data says "challenge"; its "uniqKey" names the milestone.
#pragma once

#include <map>

#include "app/wiring/Dependency.h"
#include "engine/time/Task.h"
#include "lobby/controllers/Names.h"
#include "server/model/Names.h"
#include "ui/flights/MilestoneRewardMovingPoint.h"

class Button;
class ClipPlayer;
class DependancyContainer;
class MBTweenAnimation;
class MovingPointsReceptacle;
class ParticleSystem;
class PartsGestureSwitcher;
class Text;
class CollectMilestoneRewardView;

class ChallengeMilestoneRewardIndicator : public Component, public IDependency {
public:
    Ref<SceneObject> _viewRoot;
    /// Plays the clips of these names; a clip that is missing shows or hides the chest at once.
    Ref<ClipPlayer> _animation;
    std::string _showAnimClip, _hideAnimClip, _openChestAnimClip;
    Ref<ParticleSystem> _openChestEffect, _idleEffect;
    Ref<SceneObject> _manyRewardsIndicator;
    Ref<Text> _rewardsCounter;
    Ref<Button> _button;
    Ref<SceneObject> _movingPointsStart;

    Vec3 MovingPointsStart() const { return _movingPointsStart ? _movingPointsStart->Position() : Vec3(0); }
    bool IsShown() const { return _isShown; }

    void RefreshView();
    void OnButtonClick();

    void OnEnable() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { _click->Dispose(); }

private:
    Routine SetShown(bool shown);

    Ref<Lobby::Controller::RewardController> _rewardController;
    Ref<Audio::SoundManager> _soundManager;
    Ref<CollectMilestoneRewardView> _collectRewardView;
    bool _isShown = false;
    bool _refresh = false;
    RoutineHandle _showing;
    Transient<Subscription> _click;
};

class CollectMilestoneRewardView : public Component, public IDependency, public ITypeProvider {
public:
    Ref<MilestoneRewardMovingPoint> _movingPointsPrototype;
    Ref<ChallengeMilestoneRewardIndicator> _indicator;
    Ref<Button> _fadeButton;
    Ref<MBTweenAnimation> _showHideAnim;
    MilestoneRewardMovingPoint::MoveToCenterSettings _moveToCenterSettings;
    Ref<Text> _milestoneReward, _milestoneTitle;
    Ref<MBTweenAnimation> _setRewardNameAnim, _setMilestoneTitleAnim, _tapToContinueAnim;
    float _timeToTapToContinue = 3;

    bool IsWaitingForTap() const { return static_cast<bool>(_currentMovingPoint); }

    void Show();
    void OnFadeClick();

    TypeList GetTypes() const override { return OwnTypeAnd<>(); }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    void PrepareChests();
    void UpdateRewardTitle(const Schema::RewardPtr& reward);
    Task<> CreateMovingPoint();
    void OnMovingComplete(std::string chestKey);
    void OnShown();
    void OnHided();
    Routine TapHint();

    Ref<Lobby::Controller::RewardController> _rewardController;
    Ref<DependancyContainer> _container;
    Transient<Lifetime> _lifeTime;
    Ref<PartsGestureSwitcher> _partsGestureSwitcher;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;
    Transient<std::map<std::string, Ref<MovingPointsReceptacle>>> _movingPointsReceptacles;
    Transient<std::map<std::string, std::vector<Schema::RewardPtr>>> _chests;
    Ref<MilestoneRewardMovingPoint> _currentMovingPoint;
    RoutineHandle _beforeTapToContinue;
    std::string _lastChestKey;
    Transient<std::vector<Subscription>> _handlers;
};
