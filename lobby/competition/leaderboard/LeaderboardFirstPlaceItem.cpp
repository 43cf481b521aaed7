/*
 * Fills the card from a leaderboard row and its challenge, and works out how long a past winner
 * has to wait. Init takes the services and listens for new periods. SetUser then stores the row
 * and controller, which RefreshNotAvailableText reads at once and again when a daily period
 * starts. The wait runs from WonAt, so a row without it shows the description instead.
 */
#include "lobby/competition/leaderboard/LeaderboardFirstPlaceItem.h"

#include "app/text/LocalizationKeys.h"
#include "app/text/StringHelper.h"
#include "app/text/TextProvider.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/ServerTimeController.h"

using namespace Lobby::Controller;

int LeaderboardFirstPlaceItem::StepsUntil(DateTime now, DateTime end, int stepMinutes) {
    if (now >= end) return 0;
    // Also keeps the division below from dividing by zero.
    if (stepMinutes <= 0) return 1;
    const TimeSpan step = std::chrono::minutes(stepMinutes);
    // Rounds up, so a step that has begun counts whole. With a step of 1440 minutes, 1441 minutes
    // left give 2, and exactly 1440 give 1, because one tick is taken off before dividing.
    return static_cast<int>((end - now + step - TimeSpan(1)) / step);
}

std::string LeaderboardFirstPlaceItem::PrizeWordOf(const std::string& type) {
    if (type == ChallengeType::Monthly) return LocalizationKeys::FIELD_MONTHLY;
    if (type == ChallengeType::Weekly) return LocalizationKeys::FIELD_WEEKLY;
    return LocalizationKeys::FIELD_DAILY;
}

void LeaderboardFirstPlaceItem::Init(const Ref<ServerTimeController>& serverTime,
                                     const Ref<ChallengesController>& challenges, const Lifetime& lifetime) {
    _serverTimeController = serverTime;
    _challengesController = challenges;
    _currentChallengeController = {};
    if (!challenges) return;
    challenges->OnChallengePeriodStarts()
        .Subscribe([self = Ref(*this)](const std::string& name) {
            if (self) self->OnChallengePeriodStarts(name);
        })
        .AddTo(lifetime);
    const auto& types = challenges->ChallengeTypes();
    // A provisional word, used until SetUser brings a controller. With no challenge types it falls
    // through to the daily one.
    _prizeTypeLoc = PrizeWordOf(types.empty() ? std::string() : types[0]);
}

void LeaderboardFirstPlaceItem::SetUser(const Lobby::Model::Generated::LeaderboardUserPtr& row,
                                        const Ref<ChallengeController>& controller) {
    _currentData = row;
    _currentChallengeController = controller;
    // The word of the challenge shown, once there is one.
    if (controller) _prizeTypeLoc = PrizeWordOf(controller->Challenge.Type().Value());
    Object().SetActive(row != nullptr);
    if (row) {
        if (_nickname) _nickname->SetLiteralText(TextProvider::GetNickname(row->Nickname, row->Id));
        if (_score) {
            const bool isMax = controller && controller->Challenge.IsMaxScoreChallenge();
            // Either figure may be absent, and then the score stays blank instead of reading 0.
            const std::optional<int32_t> points = isMax ? row->MaxPoints : row->TotalPoints;
            _score->SetLiteralText(points ? std::to_string(*points) : "");
        }
    } else {
        if (_nickname) _nickname->SetLiteralText("");
        if (_score) _score->SetLiteralText("");
    }
    // Has to run before the description is handled, which shows only while this text is inactive.
    RefreshNotAvailableText();
    if (_description) {
        const std::string type = controller ? controller->Challenge.Type().Value() : std::string();
        _description->SetText(TextProvider::GetChallengeDescription(type));
        _description->Object().SetActive(!_notAvailableText || !_notAvailableText->Object().ActiveSelf());
    }
}

void LeaderboardFirstPlaceItem::RefreshNotAvailableText() {
    if (!_notAvailableText) return;
    const Ref<ChallengeController> controller = _currentChallengeController;
    if (!_currentData || !_currentData->WonAt || !controller) {
        _notAvailableText->Object().SetActive(false);
        return;
    }
    const int duration = controller->Challenge.Duration().Value();
    // The wait is WinRateLimit whole periods: a limit of 3 with a duration of 1440 minutes ends
    // 4320 minutes after WonAt. The product is taken in 64 bits so that a long duration cannot
    // overflow an int.
    const DateTime end =
        *_currentData->WonAt + std::chrono::minutes(int64_t{controller->Challenge.WinRateLimit().Value()} * duration);
    const int days = controller->GetDaysCount();
    // Minutes in one day of the challenge: 10080 over 7 days gives 1440. Without days the step is
    // 0, which StepsUntil accepts.
    const int step = days > 0 ? duration / days : 0;
    const DateTime now = _serverTimeController ? _serverTimeController->Now() : end;
    const int steps = StepsUntil(now, end, step);
    _notAvailableText->Object().SetActive(true);
    _notAvailableText->SetText(StringHelper::TranslateSafeFormat(LocalizationKeys::winner_reward_not_available,
                                                                 TextProvider::Translate(_prizeTypeLoc), steps));
}

void LeaderboardFirstPlaceItem::OnChallengePeriodStarts(const std::string& name) {
    if (name == ChallengeType::Daily) RefreshNotAvailableText();
}
