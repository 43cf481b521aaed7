/// The way to the game server, as its operations see it.
#pragma once

#include "engine/reactive/Observable.h"
#include "server/connection/HttpTransport.h"
#include "server/graphql/GraphQlQueryBuilder.h"
#include "server/model/Names.h"

namespace Lobby::Connection {

class INetworkConnection {
public:
    virtual ~INetworkConnection() = default;

    /// Reads the builder's first field, or with `useRootObject` all of them as one object. Never fails as a task.
    template <class T>
    Task<HttpTransport::Result<T>> PerformTypedQuery(const GraphQlQueryBuilder& builder, CancellationToken token,
                                                     bool useRootObject = false) {
        const HttpTransport::Request request{.type = HttpTransport::RequestType::Query,
                                             .read = &HttpTransport::Read<T>};
        return HttpTransport::As<T>(PerformTypedRequest(request, builder, useRootObject, token));
    }

    template <class T>
    Task<HttpTransport::Result<T>> PerformTypedMutation(const GraphQlQueryBuilder& builder, CancellationToken token) {
        const HttpTransport::Request request{.type = HttpTransport::RequestType::Mutation,
                                             .read = &HttpTransport::Read<T>};
        return HttpTransport::As<T>(PerformTypedRequest(request, builder, false, token));
    }

    /// The events of the builder's first field. All subscribers of a field share one stream.
    virtual Observable<Schema::SocketEventPtr> Subscribe(const Schema::RootSubscriptionTypeQueryBuilder& builder) = 0;

    /// Sets what is done about a request that has run for too long.
    virtual void SetCancellationCallback(std::function<void()> action) = 0;

    /// Aborts the request that is under way, which then fails. Later requests are not affected.
    virtual void CancelRunningRequest() = 0;

protected:
    virtual Task<HttpTransport::AnyResult> Send(HttpTransport::Request request, CancellationToken token) = 0;

private:
    Task<HttpTransport::AnyResult> PerformTypedRequest(HttpTransport::Request request,
                                                       const GraphQlQueryBuilder& builder, bool useRootObject,
                                                       CancellationToken token);
};

}  // namespace Lobby::Connection
