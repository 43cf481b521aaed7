/// A message for the lobby's online ticker.
#pragma once

#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/time/DateTime.h"

namespace Lobby::Model {

struct OnlineNotification {
    /// The ticker shows the text of "OnlineMessage_" followed by this.
    std::string MessageType;
    std::string ChallengeType;

    /// Until the challenge's period ends. When set, the text is a format that takes an amount and a unit.
    std::optional<TimeSpan> TimeLeft;

    /// Each entry replaces "{key}" in the text.
    OrderedMap<std::string, std::string> Args;
};

}  // namespace Lobby::Model
