/*
 * Stores what controllers share and shuts it down in a fixed order.
 */
#include "lobby/controllers/BaseController.h"

namespace Lobby::Controller {

BaseController::BaseController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration)
    : Protocol(std::move(protocol)), Configuration(std::move(configuration)) {}

void BaseController::Dispose() { Dispose(true); }

void BaseController::Dispose(bool disposing) {
    if (!disposing) return;
    // Subscriptions end first, so handlers tied to this lifetime do not react to the cancellation.
    _lifetime.Dispose();
    CancellationTokenSource.Cancel();
}

}  // namespace Lobby::Controller
