/// An observable reward timer, which the client can also move.
#pragma once

#include "server/model/TimerReactiveFields.h"

namespace Lobby::Model::Generated {

class TimerReactive : public TimerReactiveFields {
public:
    void SetFinishAt(DateTime time);

    /// Moves the finish time, either way. Does nothing without one, or when it would leave the calendar.
    void AddTime(double seconds);
};

}  // namespace Lobby::Model::Generated
