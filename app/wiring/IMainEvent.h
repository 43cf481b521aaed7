/// The base of everything that travels on the event bus.
#pragma once

class IMainEvent {
public:
    virtual ~IMainEvent() = default;
};
