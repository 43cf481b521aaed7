/// Keeps the switch of the first-time tips, opens each tip once, and reports what the player does for the first time.
#pragma once

#include "app/wiring/Dependency.h"
#include "app/wiring/IMainEvent.h"
#include "engine/core/ClassWide.h"
#include "engine/time/Task.h"
#include "lobby/screens/tips/FtueAnalyticsEvent.h"
#include "server/model/Names.h"

class MainUIView;
namespace Analytics {
class AnalyticsAggregator;
}
namespace Lobby::Controller {
class RewardController;
class UserController;
}  // namespace Lobby::Controller

namespace Ftue {

class CallToActionBaseView;
class FtueEvent;
class FtuePopup;

/// Posted when the tips are switched on or off.
struct ToggleAllFtueEvent : IMainEvent {
    bool disabled = true;
    bool FtueEventsDisabled() const { return disabled; }
};

class FtueManager : public Component, public IDependency, public IDependencyStartable, public ITypeProvider {
public:
    static constexpr auto SwitchKey = "IsFtuesActivePlayerPref";
    static constexpr auto KeyPrefix = "FTUE";
    static constexpr auto AnalyticsSuffix = "ANALYTICSEVENT";

    Ref<FtuePopup> _ftuePopup;
    /// The views of the pointer tips, by kind.
    Ref<CallToActionBaseView> _ctaInteractableViewTemplate, _ctaInteractableMinigameButtonViewTemplate,
        _ctaViewTemplate;

    /// One switch for the whole process.
    static bool IsFtueDisabledByUser() { return *_isFtueDisabledByUser; }
    bool FtueEventsDisabled() const { return IsFtueDisabledByUser(); }
    bool IsFtueEnabled() const { return !IsFtueDisabledByUser(); }
    void ToggleFtueDisabled(bool isDisabled, bool sendEventInGameMessage, bool sendForAnalytics);

    /// Whether tips are on and this one has never opened.
    static bool IsFtueDisplayable(const std::string& key);
    static void SaveFtueData(const std::string& key, bool isDisplayable);

    /// Asks the server for a dialog's gift, and hands the popup the reward that comes of it, or none when none
    /// comes in time. False when the server refused or did not answer.
    Task<bool> SendFTUEReward(std::string key);
    void CollectReward(const Schema::RewardPtr& reward);

    void HandleFtueMessageEvent(FtueEvent& tip);
    void HandleFtueAnalyticsEvent(const std::shared_ptr<FtueAnalyticsEvent>& message);

    void OnStart() override;
    TypeList GetTypes() const override { return OwnTypeAnd<>(); }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void DependancyStart() override {}

private:
    void Subscribe();
    std::string CurrentPartName() const;
    void ShowPointer(const Ref<CallToActionBaseView>& view, FtueEvent& tip);

    static inline ClassWide<bool> _isFtueDisabledByUser{true};
    Ref<MainUIView> _mainView;
    Ref<Analytics::AnalyticsAggregator> _analytics;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<Lobby::Controller::RewardController> _rewardController;
    Transient<Lifetime> _lifetime;
    Transient<std::vector<Subscription>> _bus;
};

}  // namespace Ftue
