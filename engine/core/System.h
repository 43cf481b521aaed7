/// An engine-wide service with work to do every frame. World::Use makes it on first use and calls it from then on.
#pragma once

class System {
public:
    virtual ~System() = default;

    /// Each physics step, before the components' OnPhysicsStep.
    virtual void OnBeforePhysicsStep() {}
    /// Each physics step, after the components' OnPhysicsStep.
    virtual void OnPhysicsStep() {}
    /// After the frame's physics steps, also when there were none, and before the components' OnFrame.
    virtual void OnInput() {}
    /// After OnFrame and the routines, before OnLateFrame: animators and tweens.
    virtual void OnAnimate() {}
    /// After OnLateFrame: particles, layout, sound.
    virtual void OnLateFrame() {}
};
