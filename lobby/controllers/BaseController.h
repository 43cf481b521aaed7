/// What every lobby controller has: the server's operations, its configuration, and a way to end.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/time/Cancellation.h"
#include "server/model/Names.h"

namespace Lobby::Connection {
class ServerProtocol;
}

namespace Lobby::Controller {

/// The server context owns the controllers, which know each other through `Ref`s. One that overrides `Dispose(bool)`
/// adds `using BaseController::Dispose;` and calls the base last.
class BaseController : public Tracked, public IDisposable {
public:
    BaseController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration);

    void Dispose() override;

protected:
    virtual void Dispose(bool disposing);

    Ref<Connection::ServerProtocol> Protocol;
    CancellationSource CancellationTokenSource;
    Lifetime _lifetime;
    Schema::ConfigurationPtr Configuration;
};

}  // namespace Lobby::Controller
