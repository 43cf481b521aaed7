#include "lobby/screens/tips/FtueManager.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/wiring/MainEventHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Timers.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPart.h"
#include "lobby/screens/tips/CallToActionViews.h"
#include "lobby/screens/tips/FtueEvent.h"
#include "lobby/screens/tips/FtuePopup.h"

namespace Ftue {

using Kind = FtueAnalyticsEvent::AnalyticsEvent;

void FtueManager::ToggleFtueDisabled(bool isDisabled, bool sendEventInGameMessage, bool sendForAnalytics) {
    *_isFtueDisabledByUser = isDisabled;
    StoredSettings::SetInt(SwitchKey, isDisabled ? 1 : 0);
    if (sendEventInGameMessage) {
        ToggleAllFtueEvent toggled;
        toggled.disabled = isDisabled;
        MainEventHandler::AddToEventStream(toggled);
    }
    // Sent directly: the first-time bookkeeping would drop it, since tips are off by now.
    if (sendForAnalytics && isDisabled && _analytics) {
        _analytics->GetEvent("tips_turned_off").AddParam("triggered_screen", CurrentPartName()).Send();
    }
}

bool FtueManager::IsFtueDisplayable(const std::string& key) {
    return !IsFtueDisabledByUser() && StoredSettings::GetInt(KeyPrefix + key, 0) == 0;
}

void FtueManager::SaveFtueData(const std::string& key, bool isDisplayable) {
    StoredSettings::SetInt(KeyPrefix + key, isDisplayable ? 0 : 1);
}

Task<bool> FtueManager::SendFTUEReward(std::string key) {
    using Lobby::Controller::RewardController;
    const double timeout = _ftuePopup ? _ftuePopup->TimeUntilTimeoutFromServerReward() : 10;
    // Both end with the first reward, or with the container.
    const auto timer = std::make_shared<Subscription>();
    const auto arrival = std::make_shared<Subscription>();
    _lifetime->Add([timer, arrival] {
        timer->Dispose();
        arrival->Dispose();
    });
    *timer = After(timeout, Clock::Real).Subscribe([this] { CollectReward(nullptr); });
    if (_rewardController) {
        *arrival = _rewardController->Rewards().Added().Subscribe([this, timer, arrival](const auto& added) {
            if (!RewardController::HasSource(added.value, RewardController::RewardSource::ftue)) return;
            timer->Dispose();
            arrival->Dispose();
            CollectReward(added.value);
        });
    }
    const bool sent = _userController && co_await _userController->SendFTUEReward(key);
    if (!sent) arrival->Dispose();
    co_return sent;
}

void FtueManager::CollectReward(const Schema::RewardPtr& reward) {
    if (_ftuePopup) _ftuePopup->OnRewardToProcess(reward);
}

void FtueManager::HandleFtueMessageEvent(FtueEvent& tip) {
    if (!IsFtueDisplayable(tip.key) || tip.key.empty()) return;
    try {
        if (dynamic_cast<CallToActionMinigameButtonInteractableFtueEvent*>(&tip)) {
            ShowPointer(_ctaInteractableMinigameButtonViewTemplate, tip);
        } else if (dynamic_cast<CallToActionInteractableFtueEvent*>(&tip)) {
            ShowPointer(_ctaInteractableViewTemplate, tip);
        } else if (dynamic_cast<CallToActionFtueEvent*>(&tip)) {
            ShowPointer(_ctaViewTemplate, tip);
        } else if (auto* dialog = dynamic_cast<DialogFtueEvent*>(&tip); dialog && _ftuePopup) {
            _ftuePopup->PopulateView(*dialog);
        }
    } catch (const std::exception& error) {
        // A tip is a hint: one that cannot be shown must not stop the page.
        Log::Warning("A tip could not be shown: {}", error.what());
    }
    Object().SetAsLastSibling();
}

void FtueManager::ShowPointer(const Ref<CallToActionBaseView>& view, FtueEvent& tip) {
    if (!view) return;
    SceneObject& made = Instantiate(view->Object(), Object());
    made.SetActive(true);
    made.GetComponent<CallToActionBaseView>()->PopulateView(static_cast<CallToActionFtueEvent&>(tip));
}

void FtueManager::HandleFtueAnalyticsEvent(const std::shared_ptr<FtueAnalyticsEvent>& message) {
    if (!message) return;
    const std::string name = EnumName(message->analyticsEvent) + AnalyticsSuffix;
    if (!IsFtueDisplayable(name)) return;
    SaveFtueData(name, false);  // Each kind once per device, whatever comes of it.
    const auto send = [this](const std::string& event) {
        return _analytics ? std::optional(_analytics->GetEvent(event)) : std::nullopt;
    };
    const auto* game = dynamic_cast<const FtueAnalyticsGameData*>(message.get());
    const auto* spin = dynamic_cast<const FtueAnalyticsSpinData*>(message.get());
    const auto* invite = dynamic_cast<const FtueAnalyticsFriendInviteData*>(message.get());
    std::optional<Analytics::AnalyticsAggregator::AnalyticsIntermediateEvent> event;
    switch (message->analyticsEvent) {
        case Kind::TipsTurnedOff:
            if ((event = send("tips_turned_off"))) event->AddParam("triggered_screen", CurrentPartName());
            break;
        case Kind::FirstPremiumGame:
        case Kind::FirstArcadeGame:
            if (!game) break;
            if ((event = send(game->mode == MinigameMode::Challenge ? "first_premium_game" : "first_arcade_game"))) {
                event->AddParam("minigamename", game->name)
                    .AddParam("minigame_score", game->score)
                    .AddParam("minigame_time", game->time);
            }
            break;
        case Kind::FirstTicketToContinue:
            if (!game) break;
            if ((event = send("first_ticket_to_continue_used"))) {
                event->AddParam("challenge_type", EnumName(game->mode)).AddParam("minigame_score", game->score);
            }
            break;
        case Kind::FirstFreeSpin:
        case Kind::FirstPremiumSpin:
            if (!spin) break;
            if ((event = send(spin->isPremiumSpin ? "first_premium_spin" : "first_free_spin"))) {
                event->AddParam("reward_received ", spin->id).AddParam("x2_button", spin->isBoosted);
            }
            break;
        case Kind::First24HTabOpen: event = send("first_24h_tab_open"); break;
        case Kind::First7DTabOpen: event = send("first_7d_tab_open"); break;
        case Kind::First28DTabOpen: event = send("first_28d_tab_open"); break;
        case Kind::FirstSocialTabOpen: event = send("first_social_tab_open"); break;
        case Kind::FirstInviteFriendsOpen: event = send("first_invite_friends_open"); break;
        case Kind::FirstFriendInvite:
            if (invite && (event = send("first_friend_invited"))) event->AddParam("invite_method", invite->provider);
            break;
        case Kind::FirstSendGiftOpen: event = send("first_send_gift_open"); break;
        default: Log::Warning("FTUE ANALYTICS TYPE NOT LISTED!"); break;
    }
    if (event) event->Send();
}

std::string FtueManager::CurrentPartName() const {
    if (!_mainView || !_mainView->GetActivePart()) return "unknown";
    return Strings::ToLower(EnumName(_mainView->GetActivePart()->PartType()));
}

void FtueManager::OnStart() {
    // Tips begin switched off at every start; the settings switch them on.
    ToggleFtueDisabled(true, false, false);
    Subscribe();
}

void FtueManager::Subscribe() {
    const auto bus = MainEventHandler::Instance();
    if (!bus) {
        _bus->push_back(After(0.5, Clock::Real).Subscribe([this] { Subscribe(); }));
        return;
    }
    _bus->push_back(bus->EventStream<FtueOpened>().Subscribe([this](const std::shared_ptr<FtueOpened>& opened) {
        if (opened->tip) HandleFtueMessageEvent(*opened->tip);
    }));
    _bus->push_back(bus->EventStream<FtueAnalyticsEvent>().Subscribe(
        [this](const std::shared_ptr<FtueAnalyticsEvent>& message) { HandleFtueAnalyticsEvent(message); }));
}

void FtueManager::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _mainView = container.GetService<MainUIView>();
    _analytics = container.GetService<Analytics::AnalyticsAggregator>();
    _userController = container.GetService<Lobby::Controller::UserController>();
    _rewardController = container.GetService<Lobby::Controller::RewardController>();
    *_lifetime = lifetime;
}

}  // namespace Ftue
