/// The catalogue of texts that the player reads, in the current language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace TextProvider {

/// ">key<" for a key without a translation.
std::string Translate(std::string_view key);

// Things that the server names: each translates a fixed prefix followed by the name.
std::string GetMinigameName(const std::string& minigameID);
std::string GetMinigameNameFirstWord(const std::string& minigameID);
std::string GetMinigameNameSecondWord(const std::string& minigameID);
std::string GetInviteFriendsProviderName(const std::string& provider);
std::string GetMaterialName(const std::string& materialName);
std::string GetChallengeMilestoneName(const std::string& milestoneName);
std::string GetChallengeRewardLabel(const std::string& challengeType);
std::string GetLeadboardNameFromChallenge(const std::string& pChallengeName);
std::string GetMilestoneRewardLabel(const std::string& materialName);
std::string GetUniversalBoosterName(const std::string& name);
std::string GetShopItemName(const std::string& name);
std::string GetShopItemComment(const std::string& shopItemName);
std::string GetShopItemPurchased(const std::string& shopItemName);
std::string GetOnlineMessage(const std::string& messageKey);

std::string GetPositivePlayerReinforcementMessage(const std::string& messageId);
std::string GetPlayerSuccess(int messageId);
std::string GetTrommelGameWarning(const std::string& messageId);

/// `idx` counts pages from 0. The sprite's name is not translated.
std::string GetMinigameNameTutorialText(const std::string& minigameID, int idx);
std::string GetMinigameNameTutorialSpriteName(const std::string& minigameID, int idx);

/// Without a term: the name itself.
std::string GetRewardTypeName(const std::string& name);
/// Without a term: the title that all milestones share.
std::string GetMilestoneRewardTitle(const std::string& milestoneName);
std::string GetChallengeWinnerText(const std::string& nickname, const std::string& type);
std::string GetChallengeDescription(const std::string& pChallengeType);
std::string GetChallengeTitle(const std::string& pChallengeType);

/// The nickname, or a default one made from the id when it is empty.
std::string GetNickname(const std::string& currentNickname, int idValue);
/// The values of the server's nickname records.
void SetRandomNicknames(std::vector<std::string> nicknames);
/// For a made-up player; never the default nickname of `userId`.
std::string GetRandomNickname(int userId);

/// "999", "12k", "1m 234k".
std::string RoundNumber(int64_t number);

/// The largest unit and the one after it: "2 d 5 h". Minutes come after a leading blank.
std::string ConvertTime(TimeSpan span);
std::string GetTournamentTimeLeft(TimeSpan timeSpan);
std::string GetProcessRemainingTime(TimeSpan time);
/// Hours, minutes and seconds, without the leading units that the span does not reach.
std::string FormatTimeSpan(TimeSpan span);

/// The unit and the number of a time left: days from two days on, else hours from one hour on, else minutes.
std::string GetMinutesHoursOrDaysWordLeft(TimeSpan timeLeft);
std::string GetMinutesHoursOrDaysValueLeft(TimeSpan timeLeft);

}  // namespace TextProvider
