/// HTTP that never holds up a frame. Only http and https are spoken, redirects included, and certificates are
/// always checked.
#pragma once

#include <functional>

#include "engine/network/HttpMessages.h"
#include "engine/time/Task.h"

namespace Http {

/// A failure comes back inside the response. Cancelling `token` aborts the exchange, and the task with it.
/// Until then `onProgress` gets the share of the body that has arrived, 0 to 1, once a frame.
Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {}, std::function<void(float)> onProgress = {});

}  // namespace Http
