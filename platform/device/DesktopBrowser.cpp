/*
 * Opens a web page by starting xdg-open as a separate process, after OpenUrl has let through only
 * http and https addresses.
 */
#include <spawn.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/network/Url.h"
#include "platform/device/IBrowser.h"

namespace {

class DesktopBrowser : public IBrowser {
    /// No shell sees the address.
    void OpenWebPage(const std::string& url) override {
        // posix_spawnp takes pointers to writable characters, so both texts are copied; the list
        // must end in a null pointer.
        std::string program = "xdg-open", address = url;
        char* const arguments[] = {program.data(), address.data(), nullptr};
        if (posix_spawnp(nullptr, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
            Log::Warning("There is no browser to open {}", url);
        }
    }
};

}  // namespace

std::shared_ptr<IBrowser> IBrowser::MakeStandIn() { return std::make_shared<DesktopBrowser>(); }

void IBrowser::OpenUrl(const std::string& url) {
    if (Url::IsHttp(url)) OpenWebPage(url);
}
