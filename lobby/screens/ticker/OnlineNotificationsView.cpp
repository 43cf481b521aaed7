/*
 * Runs an endless routine that waits, picks at most one message and shows it on a banner with a
 * random character picture and confetti. DependencyInitialize resolves the controllers and starts
 * MainLoop, which holds off while the shop is open, asks ChooseMessage for something to say and
 * awaits ShowMessage before it pauses, so two banners cannot overlap. GetMessageText turns the
 * chosen notification into text. A click only sets a flag, which ShowMessage checks frame by
 * frame.
 */
#include "lobby/screens/ticker/OnlineNotificationsView.h"

#include "app/analytics/SessionTracker.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/TextProvider.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/MainUIView.h"
#include "platform/device/ITimeZone.h"
#include "ui/tweens/MBTweenAnimation.h"

using namespace Lobby::Controller;
using namespace std::chrono_literals;
using Lobby::Model::OnlineNotification;

namespace {

/// A player this high up hears of the competition's end this long before it.
struct EndingRule {
    const char* challengeType;
    TimeSpan timeLeft;
    int place;
    const char* message;
};

// Row i belongs to _challengeControllers[i], which DependencyInitialize fills from this table, so
// the two arrays must keep the same length and order.
constexpr std::array<EndingRule, 3> EndingRules{{
    {ChallengeType::Daily, 2h, 3, LocalizationKeys::OnlineMessage_notifications_daily_tournament_ending_top_position},
    {ChallengeType::Weekly, 24h, 100,
     LocalizationKeys::OnlineMessage_notifications_weekly_tournament_ending_top_position},
    {ChallengeType::Monthly, 48h, 100,
     LocalizationKeys::OnlineMessage_notifications_monthly_tournament_ending_top_position},
}};
constexpr TimeSpan TooLateToTell = 2min;
constexpr std::chrono::days DaysBeforeFriendsReminder{3};

}  // namespace

AddFriendsOnlineNotification::AddFriendsOnlineNotification()
    : Notification{.MessageType = LocalizationKeys::OnlineMessage_notifications_invite_friend_reminder} {}

// Hands out the session tracker's own counter by reference, so the increment in ShowMessage lands
// in the analytics.
int& OnlineNotificationsView::TotalOnlineNotificationsCountPerSession() {
    return *Analytics::SessionTracker::onlineNotificationsShown;
}

std::string OnlineNotificationsView::GetMessageText(const std::optional<OnlineNotification>& message) const {
    if (!message) return {};
    std::string text = TextProvider::GetOnlineMessage(message->MessageType);
    // Formatting comes before the arguments go in. A player name with braces in it, if inserted
    // earlier, would be read as part of the format.
    if (message->TimeLeft) {
        text = Strings::Format(text, TextProvider::GetMinutesHoursOrDaysValueLeft(*message->TimeLeft),
                               TextProvider::GetMinutesHoursOrDaysWordLeft(*message->TimeLeft));
    }
    if (Strings::Contains(message->MessageType, ONLINE_NOTIFICATION_CURRENT_DAILY_MINIGAME_KEY) &&
        !_scheduledGamesController->ScheduledGames().empty()) {
        // The test for an empty schedule guards this index. With several scheduled games, the
        // first one gives the name.
        const std::string& key = _scheduledGamesController->ScheduledGames()[0]->Minigame.Key().Value();
        text =
            Strings::Replace(text, ONLINE_NOTIFICATION_CURRENT_DAILY_MINIGAME_KEY, TextProvider::GetMinigameName(key));
    }
    for (const auto& [key, value] : message->Args) text = Strings::Replace(text, "{" + key + "}", value);
    return text;
}

// One pass both hides the old picture and shows the new one, so callers need not clear it first.
// An index outside the list matches nothing and hides them all.
void OnlineNotificationsView::ShowMaskotImage(int index) {
    for (int i = 0; i < std::ssize(characterImages); ++i) characterImages[i]->SetActive(i == index);
}

void OnlineNotificationsView::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _mainUiView = container.GetService<MainUIView>();
    // Without this service the controller entries stay null, and ChooseMessage then yields
    // nothing.
    if (const auto challenges = container.GetService<ChallengesController>()) {
        for (size_t i = 0; i < EndingRules.size(); ++i) {
            _challengeControllers[i] = challenges->GetChallengeController(EndingRules[i].challengeType);
        }
    }
    _scheduledGamesController = container.GetService<ScheduledGamesController>();
    _userController = container.GetService<UserController>();
    _serverTimeController = container.GetService<ServerTimeController>();
    _messageButton->onClick.Subscribe([this] { OnMessageClick(); }).AddTo(lifetime);
    _showHideAnim->SetBeginStateImmediately();
    ShowMaskotImage(-1);
    // Started last, because the loop relies on the services and the hidden banner set up above.
    StartRoutine(MainLoop());
}

bool OnlineNotificationsView::IsShopCurrent() const { return _mainUiView->ActivePartType() == PartTypes::Shop; }

Routine OnlineNotificationsView::MainLoop() {
    co_await RealSeconds(_startDelay);
    while (true) {
        if (IsShopCurrent()) {
            co_await WaitUntil([this] { return !IsShopCurrent(); });
            co_await RealSeconds(_delayAfterAllowMessages);
            // Goes back to the shop test, so a shop reopened during the short delay is noticed
            // before a message is chosen.
            continue;
        }
        if (const auto message = ChooseMessage()) co_await ShowMessage(*message);
        co_await RealSeconds(Random::Range(_minDelayBetweenMessages, _maxDelayBetweenMessages));
        // The picture stays on through the banner's hiding and the pause, and is cleared only
        // here.
        ShowMaskotImage(-1);
    }
}

// The message is taken by value, so the coroutine keeps its own copy while it is suspended.
Routine OnlineNotificationsView::ShowMessage(OnlineNotification message) {
    // It may hold another player's name.
    _messageLabel->SetLiteralText(GetMessageText(message));
    _showHideAnim->SetEndState();
    ShowMaskotImage(Random::Range(0, static_cast<int>(characterImages.size())));
    confettiDrop->Play();
    ++TotalOnlineNotificationsCountPerSession();

    // Forgets a click made before this banner came up, which would otherwise close it at once.
    _isMessageClicked = false;
    // Time is counted in frame deltas, so the banner stays for as long as the game clock stands
    // still. Opening the shop or a click ends it early, through the other animation.
    for (float elapsed = 0; elapsed < _displayMessageTime; elapsed += Time::Delta()) {
        if (IsShopCurrent() || _isMessageClicked) {
            _fashShowHideAnim->SetBeginState();
            co_return;
        }
        co_await NextFrame();
    }
    _showHideAnim->SetBeginState();
}

// The sources are tried in order of urgency: fresh leaderboard news, then a competition about to
// end, then the friends reminder. The null test comes first because the first two dereference the
// challenge controllers and the server clock.
std::optional<OnlineNotification> OnlineNotificationsView::ChooseMessage() {
    const bool hasAll = std::ranges::all_of(_challengeControllers, [](const auto& each) { return each != nullptr; });
    if (!hasAll || !_serverTimeController) return std::nullopt;
    if (auto news = TakeLeaderboardNews()) return news;
    if (auto news = EndingNews()) return news;
    if (NeedsFriendsReminder()) return _addFriendsNotification.Notification;
    return std::nullopt;
}

// Returns the first news found in the order daily, weekly, monthly and resets that controller
// alone, so news held by the later ones waits for another call.
std::optional<OnlineNotification> OnlineNotificationsView::TakeLeaderboardNews() {
    for (const auto& challenge : _challengeControllers) {
        if (const auto news = challenge->LastOnlineNotification) {
            challenge->ResetOnlineNotification();
            return *news;
        }
    }
    return std::nullopt;
}

std::optional<OnlineNotification> OnlineNotificationsView::EndingNews() const {
    const DateTime now = _serverTimeController->Now();
    for (size_t i = 0; i < EndingRules.size(); ++i) {
        const EndingRule& rule = EndingRules[i];
        const TimeSpan left = _challengeControllers[i]->EndTime().Value() - now;
        const auto& record = _challengeControllers[i]->CurrentUserRecord().Value();
        // For the daily rule, place 3 with 1 hour left passes, while place 4 does not. Exactly 2
        // minutes left is too late, and so is a competition already over, whose time left is
        // negative. A player without a record is skipped. Nothing marks the news as told, so a
        // later pass can return it again.
        if (left <= rule.timeLeft && left > TooLateToTell && record && record->Position <= rule.place) {
            return OnlineNotification{
                .MessageType = rule.message, .ChallengeType = rule.challengeType, .TimeLeft = left};
        }
    }
    return std::nullopt;
}

bool OnlineNotificationsView::NeedsFriendsReminder() const {
    const std::optional<DateTime> joined = _userController->User.InsertedAt().Value();
    if (!joined || !_userController->User.Friendships().empty()) return false;
    // Whole days are compared strictly: 3 days and 23 hours floor to 3, which is not enough, so
    // the reminder starts at 4 full days.
    return std::chrono::floor<std::chrono::days>(ITimeZone::Current().LocalNow() - *joined) > DaysBeforeFriendsReminder;
}
