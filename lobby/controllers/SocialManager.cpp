/*
 * Turns the game service's two callbacks into one awaitable answer. GetAuthData stores a promise
 * class-wide and awaits it; the static callbacks fulfil it through Answer.
 */
#include "lobby/controllers/SocialManager.h"

#include "platform/social/ISocialService.h"

namespace Lobby::Controller {

Task<std::optional<SocialAuthData>> GameCenterManager::GetAuthData() {
    ISocialService& service = ISocialService::Current();
    if (!service.IsSignedIn()) co_return std::nullopt;

    // The promise must be in place before the service is called, in case it answers at once.
    const Task<SocialAuthData> answer = (*_pendingWait).emplace().GetTask();
    service.GenerateSignature(OnSucceeded, OnFailed);
    co_return co_await answer;
}

void GameCenterManager::OnSucceeded(std::string publicKeyUrl, uint64_t timestamp, std::string signature,
                                    std::string salt, std::string playerID, std::string alias, std::string bundleID) {
    Answer({publicKeyUrl, static_cast<int64_t>(timestamp), signature, salt, playerID, alias, bundleID});
}

void GameCenterManager::OnFailed(std::string error) { Answer({.Error = std::move(error)}); }

void GameCenterManager::Answer(SocialAuthData data) {
    // Emptied before the result is set, so that a request made by the resumed waiter keeps its own
    // promise.
    if (const auto wait = std::exchange(*_pendingWait, std::nullopt)) wait->SetResult(std::move(data));
}

}  // namespace Lobby::Controller
