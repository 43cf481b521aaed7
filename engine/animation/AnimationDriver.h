/// What the clip player and the animator share: a clock, a pose and the listeners of clip events.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

class AnimationDriver : public Component {
public:
    Clock clock = Clock::Game;  ///< Clock::Real plays on while game time stands still.

    /// Raised with the clip event's argument:
    ///     animator.OnClipEvent("Step").AddListener(feet, &Feet::Step);
    Event<const std::string&>& OnClipEvent(const std::string& name) { return _clipEvents[name]; }

    /// Advances by hand, as the engine does in every frame.
    virtual void Advance(float seconds) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Raise(const std::vector<ClipEvent>& events);

    detail::Pose _pose;

private:
    std::map<std::string, Event<const std::string&>> _clipEvents;
    Subscription _frames;
};
