/// Files tickets with the support desk that the settings name.
#pragma once

#include "engine/core/Json.h"
#include "engine/time/Task.h"

/// A request gives true when the desk accepted it.
namespace ContactUsProcessor {

Task<bool> StartContactRequestProcess(const std::string& email, const std::string& name, const std::string& message,
                                      int64_t userId, const std::string& deviceId);
/// For the winner of a challenge.
Task<bool> StartPrizeEmailProcess(const std::string& pEmail, const std::string& pName, int64_t pUserId,
                                  const std::string& pChallengeType, const std::string& pPeriodKey,
                                  const std::string& pDeviceId);

// Custom fields, by the desk's field ids.
Json GenerateAdditionalInfoList(int64_t userId, const std::string& deviceId);
Json GeneratePrizeWinningInfo(int64_t pUserId, const std::string& pChallengeType, const std::string& pPeriodKey);

}  // namespace ContactUsProcessor
