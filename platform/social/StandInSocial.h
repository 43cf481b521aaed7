/// Sign-in on a desktop: nobody is signed in until a name is set, and signatures are made up.
#pragma once

#include "platform/StandInDialog.h"
#include "platform/social/ISocialService.h"

class StandInSocial : public ISocialService {
public:
    std::string signedInAs;
    StandInOutcome outcome = StandInOutcome::Succeed;

    bool IsSignedIn() const override { return !signedInAs.empty(); }
    std::string UserName() const override { return IsSignedIn() ? signedInAs : NoUserName; }
    void GenerateSignature(OnSignature onSucceeded, std::function<void(std::string error)> onFailed) override;
};
