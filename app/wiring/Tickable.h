/// Hooks that a container's tick driver calls on the services and components that have them.
#pragma once

class ITickable {
public:
    virtual ~ITickable() = default;
    /// Once a frame.
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    /// Once a frame, after all frame updates.
    virtual void LateTick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    /// Once a physics step.
    virtual void FixedTick() = 0;
};
