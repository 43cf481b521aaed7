/// Shows web pages outside the game.
#pragma once

#include <string>

#include "platform/PlatformService.h"

class IBrowser : public PlatformService<IBrowser> {
public:
    static std::shared_ptr<IBrowser> MakeStandIn();

    /// Addresses come from servers, so anything but an http or https one is ignored.
    void OpenUrl(const std::string& url);

protected:
    virtual void OpenWebPage(const std::string& url) = 0;
};
