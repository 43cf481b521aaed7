/// Signing the player in with the platform's game service.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ClassWide.h"
#include "engine/time/Task.h"

namespace Lobby::Controller {

/// One identity signature.
struct SocialAuthData {
    /// Where the game service publishes the key that checks it.
    std::string PublicKeyUrl;
    int64_t Timestamp = 0;
    std::string Signature;
    std::string Salt;
    std::string PlayerID;
    std::string Alias;
    std::string BundleID;
    /// Empty on success.
    std::string Error;
    std::string Token;
};

class ISocialManager {
public:
    virtual ~ISocialManager() = default;

    virtual Task<bool> Authenticate() = 0;
    /// Nothing when the player is not signed in.
    virtual Task<std::optional<SocialAuthData>> GetAuthData() = 0;
};

class GameCenterManager : public ISocialManager, public Tracked {
public:
    const std::string& UserName() const { return _userName; }

    Task<bool> Authenticate() override { co_return false; }
    /// A new request cancels the one that is pending.
    Task<std::optional<SocialAuthData>> GetAuthData() override;

    // The service's answers; one that nobody waits for is dropped.
    static void OnSucceeded(std::string publicKeyUrl, uint64_t timestamp, std::string signature, std::string salt,
                            std::string playerID, std::string alias, std::string bundleID);
    static void OnFailed(std::string error);

private:
    static void Answer(SocialAuthData data);

    static inline ClassWide<std::optional<Promise<SocialAuthData>>> _pendingWait;

    std::string _userName;
};

}  // namespace Lobby::Controller
