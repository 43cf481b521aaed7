/*
 * Turns a query builder into request text and a root key, then leaves the sending to the derived
 * class's Send.
 */
#include "server/connection/INetworkConnection.h"

namespace Lobby::Connection {

namespace {

constexpr uint8_t IndentationSize = 2;

Task<HttpTransport::AnyResult> FailedReply() { co_return HttpTransport::AnyResult{.Error = true}; }

}  // namespace

Task<HttpTransport::AnyResult> INetworkConnection::PerformTypedRequest(HttpTransport::Request request,
                                                                       const GraphQlQueryBuilder& builder,
                                                                       bool useRootObject, CancellationToken token) {
    // Covers only the building: a logic_error from it becomes a reply with Error set, so the
    // caller still gets a task to await.
    try {
        request.text = builder.Build(Formatting::Indented, IndentationSize);
        request.rootKey = useRootObject ? "" : builder.FirstCriteria();
    } catch (const std::logic_error&) {
        return FailedReply();
    }
    return Send(std::move(request), token);
}

}  // namespace Lobby::Connection
