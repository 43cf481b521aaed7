/*
 * Builds keys from prefixes and names, looks them up in the current language, and turns numbers
 * and time spans into short texts. Lookups go through Translate, whose marked result for a missing
 * term also lets two callers detect the gap and fall back. Spans are cut into whole units first
 * and then worded by translated unit names. The only state kept here is the list of nicknames,
 * which SetRandomNicknames replaces and GetRandomNickname draws from.
 */
#include "app/text/TextProvider.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/text/LocalizationKeys.h"
#include "app/text/StringHelper.h"
#include "engine/core/ClassWide.h"
#include "engine/core/Random.h"
#include "platform/localization/Localization.h"

namespace TextProvider {
namespace {

using namespace std::chrono_literals;

// Empty until SetRandomNicknames is called; GetRandomNickname then makes do with numbered default
// names.
ClassWide<std::vector<std::string>> randomNicknames;

/// What a clock with a day counter would show; all are negative for a negative span.
struct SpanParts {
    // Divisions cut off toward zero, and the remainders leave what the next larger unit has not
    // taken: 90061 seconds become 1 day, 1 hour, 1 minute and 1 second. Days have no upper limit.
    explicit SpanParts(TimeSpan span)
        : days(span / 24h), hours(span / 1h % 24), minutes(span / 1min % 60), seconds(span / 1s % 60) {}

    int64_t days;
    int64_t hours;
    int64_t minutes;
    int64_t seconds;
};

// The count is held between 0 and 10000, so a span that has run out shows 0 and not a negative
// number.
std::string WithUnit(int64_t count, std::string_view unitKey) {
    constexpr int64_t LargestShown = 10000;
    return fmt::format("{} {}", std::clamp<int64_t>(count, 0, LargestShown), Translate(unitKey));
}

// Brings its own leading blank and vanishes below one, so exactly two days read "2 d" and not "2 d
// 0 h".
std::string SecondPart(int64_t count, std::string_view unitKey) {
    return count >= 1 ? " " + WithUnit(count, unitKey) : "";
}

struct TimeLeft {
    int64_t count;
    // Points at a constant of LocalizationKeys and owns nothing.
    const char* unitKey;
};

// Days start only at two, so 47 hours stay 47 hours while 48 become 2 days. Hours start at one: 90
// minutes give 1 hour, and 30 seconds give 0 minutes. The order of the tests matters, as a span of
// days would also pass the test for hours.
TimeLeft InLargestUnit(TimeSpan span) {
    if (span >= 48h) return {span / 24h, LocalizationKeys::tournament_ending_top_days_left};
    if (span >= 1h) return {span / 1h, LocalizationKeys::tournament_ending_top_hours_left};
    return {span / 1min, LocalizationKeys::tournament_ending_top_minutes_left};
}

}  // namespace

std::string Translate(std::string_view key) {
    const std::string term = Localization::Current().GetTranslation(key);
    // A term that exists but is empty counts as missing too. The key must stay readable inside the
    // marks, because GetRewardTypeName and GetMilestoneRewardTitle search the result for their
    // prefix.
    return term.empty() ? fmt::format(">{}<", key) : term;
}

std::string GetMinigameName(const std::string& minigameID) { return Translate("MinigameName_" + minigameID); }

std::string GetMinigameNameFirstWord(const std::string& minigameID) {
    return Translate("MinigameName_FirstWord_" + minigameID);
}

std::string GetMinigameNameSecondWord(const std::string& minigameID) {
    return Translate("MinigameName_SecondWord_" + minigameID);
}

std::string GetInviteFriendsProviderName(const std::string& provider) {
    return Translate("InviteFriends_Provider_" + provider);
}

std::string GetMaterialName(const std::string& materialName) { return Translate("MaterialName_" + materialName); }

std::string GetChallengeMilestoneName(const std::string& milestoneName) {
    return Translate("challenge_milestone_" + milestoneName);
}

std::string GetChallengeRewardLabel(const std::string& challengeType) {
    return Translate("ChallengeReward_" + challengeType);
}

std::string GetLeadboardNameFromChallenge(const std::string& pChallengeName) {
    return Translate("LeaderboardTab_" + pChallengeName);
}

std::string GetMilestoneRewardLabel(const std::string& materialName) {
    return Translate("milestone_reward_" + materialName);
}

// Takes the short booster values of LocalizationKeys, such as "timeslow".
std::string GetUniversalBoosterName(const std::string& name) { return Translate("universal_booster_" + name); }

std::string GetShopItemName(const std::string& name) { return Translate("shop_item_" + name); }

std::string GetShopItemComment(const std::string& shopItemName) {
    return Translate("shop_item_comment_" + shopItemName);
}

std::string GetShopItemPurchased(const std::string& shopItemName) {
    return Translate("ShopItemPurchased_" + shopItemName);
}

std::string GetOnlineMessage(const std::string& messageKey) { return Translate("OnlineMessage_" + messageKey); }

std::string GetPositivePlayerReinforcementMessage(const std::string& messageId) {
    return Translate(fmt::format("Player_Reinforcement_{}", messageId));
}

// The id is padded to three digits: 7 looks up "Player_Success_007".
std::string GetPlayerSuccess(int messageId) { return Translate(fmt::format("Player_Success_{:03}", messageId)); }

std::string GetTrommelGameWarning(const std::string& messageId) {
    return Translate(fmt::format("Trommel_Warning_{}", messageId));
}

std::string GetMinigameNameTutorialText(const std::string& minigameID, int idx) {
    // The keys count pages from 1, so idx 0 looks up a key ending in "_Tutor1".
    return Translate(fmt::format("{}_Tutor{}", minigameID, idx + 1));
}

std::string GetMinigameNameTutorialSpriteName(const std::string& minigameID, int idx) {
    return fmt::format("{}_Tutorial_{}", minigameID, idx + 1);
}

std::string GetRewardTypeName(const std::string& name) {
    constexpr auto Prefix = "RewardType_";
    const std::string text = Translate(Prefix + name);
    // The prefix shows up in the text only when Translate gave back the key: a missing "coins"
    // yields ">RewardType_coins<", and the caller gets "coins". A real term must therefore not
    // contain the prefix.
    return Strings::Contains(text, Prefix) ? name : text;
}

std::string GetMilestoneRewardTitle(const std::string& milestoneName) {
    constexpr auto Prefix = "milestone_title_";
    const std::string text = Translate(Prefix + milestoneName);
    // Detects the gap in the same way, then uses the bare prefix as a key of its own:
    // "milestone_title_" holds the shared title. Renaming the prefix moves that term as well.
    return Strings::Contains(text, Prefix) ? Translate(Prefix) : text;
}

std::string GetChallengeWinnerText(const std::string& nickname, const std::string& type) {
    return Strings::Format(Translate("challenge_winner_" + type), nickname);
}

std::string GetChallengeDescription(const std::string& pChallengeType) {
    // Without a type the result is empty, where a lookup would show the bare prefix between marks.
    return pChallengeType.empty() ? "" : Translate("challenge_description_" + pChallengeType);
}

std::string GetChallengeTitle(const std::string& pChallengeType) {
    return pChallengeType.empty() ? " challenge" : Translate("ChallengeTitle_" + pChallengeType);
}

std::string GetNickname(const std::string& currentNickname, int idValue) {
    return currentNickname.empty() ? Strings::Format(Translate("default_nickname"), idValue) : currentNickname;
}

void SetRandomNicknames(std::vector<std::string> nicknames) { randomNicknames = std::move(nicknames); }

std::string GetRandomNickname(int userId) {
    // The check for an empty list guards Pick. Otherwise, or when the draw goes the other way, a
    // numbered default name follows.
    if (Random::Range(0, 2) == 0 && !randomNicknames->empty()) return Random::Pick(*randomNicknames);
    constexpr int FirstId = 100;
    constexpr int LastId = 9999;
    // Starting from the player's own id makes the loop draw at least once, and again for as long
    // as it hits that id.
    int id = userId;
    while (id == userId) id = Random::Range(FirstId, LastId + 1);
    // The empty nickname makes GetNickname take its default form with the drawn id.
    return GetNickname("", id);
}

// Cuts off and never rounds up: 1999 gives "1k". Negative numbers fall under the first test and
// are written in full.
std::string RoundNumber(int64_t number) {
    constexpr int64_t Thousand = 1000;
    constexpr int64_t Million = Thousand * Thousand;
    if (number < Thousand) return std::to_string(number);
    if (number < Million) return fmt::format("{}k", number / Thousand);
    // The thousands left after whole millions: 1234567 gives 234, hence "1m 234k". For 2000500 it
    // is 0, and the text is just "2m".
    const int64_t thousands = number % Million / Thousand;
    if (thousands == 0) return fmt::format("{}m", number / Million);
    return fmt::format("{}m {}k", number / Million, thousands);
}

// Starts at the largest unit that is reached and adds only the very next one, so 2 days and 30
// minutes read "2 d". A negative span passes no test and ends as 0 seconds.
std::string ConvertTime(TimeSpan span) {
    const SpanParts parts(span);
    if (parts.days >= 1) return WithUnit(parts.days, "d_time_span") + SecondPart(parts.hours, "h_time_span");
    if (parts.hours >= 1) return WithUnit(parts.hours, "h_time_span") + SecondPart(parts.minutes, "m_time_span");
    if (parts.minutes >= 1) return SecondPart(parts.minutes, "m_time_span") + SecondPart(parts.seconds, "s_time_span");
    return WithUnit(parts.seconds, "s_time_span");
}

std::string GetTournamentTimeLeft(TimeSpan timeSpan) {
    return StringHelper::TranslateSafeFormat("time_left_to_win", ConvertTime(timeSpan));
}

std::string GetProcessRemainingTime(TimeSpan time) {
    return StringHelper::TranslateSafeFormat("processRemainingTime", ConvertTime(time));
}

std::string FormatTimeSpan(TimeSpan span) {
    using StringHelper::TranslateSafeFormat;
    const SpanParts parts(span);
    // The placeholders shift with the term: {0} is the hours here, the minutes in the next term
    // and the seconds in the last. Zero parts are still passed on, so 1 hour and 5 seconds fill in
    // 1, 0 and 5.
    if (span >= 1h) return TranslateSafeFormat("time_left_with_h", parts.hours, parts.minutes, parts.seconds);
    if (span >= 1min) return TranslateSafeFormat("time_left_with_m", parts.minutes, parts.seconds);
    return TranslateSafeFormat("time_left_with_s", parts.seconds);
}

// Word and number come from the same InLargestUnit, so they match as long as both calls get the
// same span.
std::string GetMinutesHoursOrDaysWordLeft(TimeSpan timeLeft) { return Translate(InLargestUnit(timeLeft).unitKey); }

std::string GetMinutesHoursOrDaysValueLeft(TimeSpan timeLeft) {
    return Translate(std::to_string(InLargestUnit(timeLeft).count));
}

}  // namespace TextProvider
