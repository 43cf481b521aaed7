/*
 * Hands a request to the curl worker and then looks once a frame whether it has finished. The
 * exchange object is shared by both sides, which signal through its finished flag and progress.
 * The task ends with the response, a time-out error or a cancellation.
 */
#include "engine/network/Http.h"

#include <fmt/format.h>

#include "engine/World.h"
#include "engine/core/ScopeExit.h"
#include "engine/network/NetworkWait.h"
#include "engine/network/curl/CurlWorker.h"
#include "engine/time/Time.h"

using detail::CurlWorker;

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token, std::function<void(float)> onProgress) {
    token.ThrowIfCancelled();
    const auto exchange = std::make_shared<detail::HttpExchange>(std::move(request));
    World::Use<CurlWorker>().Start(exchange);
    const NetworkWait waiting([exchange] { return exchange->finished.load(); });
    // Runs on every way out, including a cancellation and a time-out. The worker is looked up
    // afresh because it may be gone by then.
    const ScopeExit abortIfUnfinished([&exchange] {
        if (auto* worker = World::Find<CurlWorker>(); worker && !exchange->finished) worker->Abort(*exchange);
    });

    // The limit counts the frames' time, so that a driver on a virtual clock waits it out as the player would.
    const float limit = exchange->request.timeoutSeconds;
    const double deadline = Time::RealNow() + limit;
    for (bool finished = false; !finished;) {
        co_await NextFrame();
        token.ThrowIfCancelled();
        finished = exchange->finished;
        // A reply that finishes in the very frame of the deadline still counts.
        if (!finished && limit > 0 && Time::RealNow() >= deadline) {
            co_return HttpResponse{.error = fmt::format("No complete reply within {:g} s", limit)};
        }
        if (onProgress) onProgress(finished ? 1.f : exchange->progress.load());
    }
    co_return std::move(exchange->response);
}
