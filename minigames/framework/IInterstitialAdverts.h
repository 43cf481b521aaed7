/// What a run asks of the advert service, which binds itself under this type.
#pragma once

#include <string>

#include "minigames/framework/MinigameStates.h"

class IInterstitialAdverts {
public:
    virtual ~IInterstitialAdverts() = default;

    virtual void LoadInterstitial() = 0;
    virtual void TryShowInterstitial(MinigameMode mode, const std::string& analyticsContext) = 0;
};
