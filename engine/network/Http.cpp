#include "engine/network/Http.h"

#include "engine/World.h"
#include "engine/core/ScopeExit.h"
#include "engine/network/curl/CurlWorker.h"

using detail::CurlWorker;

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token, std::function<void(float)> onProgress) {
    token.ThrowIfCancelled();
    const auto exchange = std::make_shared<detail::HttpExchange>(std::move(request));
    World::Use<CurlWorker>().Start(exchange);
    const ScopeExit abortIfUnfinished([&exchange] {
        if (auto* worker = World::Find<CurlWorker>(); worker && !exchange->finished) worker->Abort(*exchange);
    });

    for (bool finished = false; !finished;) {
        co_await NextFrame();
        token.ThrowIfCancelled();
        finished = exchange->finished;
        if (onProgress) onProgress(finished ? 1.f : exchange->progress.load());
    }
    co_return std::move(exchange->response);
}
