/// How long a controller waits before it asks the server again for what it could not get.
#pragma once

namespace Lobby::Controller {

/// Twice as long after each failure, with a little spread so that clients do not all come back at once; two minutes
/// at most.
double RetrySeconds(int earlierAttempts);

}  // namespace Lobby::Controller
