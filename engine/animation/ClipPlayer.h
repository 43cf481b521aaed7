/// Plays one clip at a time on its object and those below.
#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationDriver.h"

/// Where a player stands in one of its clips.
struct ClipState {
    std::shared_ptr<AnimationClip> clip;
    float time = 0;  ///< Seconds. It grows past the length of a looping clip.
    float speed = 1;

    float Length() const { return clip->length; }
    float NormalizedTime() const { return time / clip->length; }
    void SetNormalizedTime(float fraction) { time = fraction * clip->length; }
};

/// A clip that ends leaves its last pose. Switching the player or its object off stops it.
class ClipPlayer : public AnimationDriver {
public:
    bool playOnEnable = false;  ///< Starts the default clip.

    /// The first clip becomes the default. One of the same name is replaced.
    ClipPlayer& AddClip(std::shared_ptr<AnimationClip> clip);
    /// In the order of adding.
    std::vector<std::shared_ptr<AnimationClip>> Clips() const;
    const std::shared_ptr<AnimationClip>& DefaultClip() const { return _defaultClip; }
    /// Adds the clip too.
    void SetDefaultClip(std::shared_ptr<AnimationClip> clip);
    /// Throws when it has no such clip.
    ClipState& State(std::string_view name);

    /// Stops any other clip. One that is playing already carries on. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    /// Rewinds the playing clip and leaves the objects as they stand.
    void Stop();
    /// Poses the objects for the playing clip's time now, instead of later in the frame.
    void Sample();

    bool IsPlaying() const { return _playing.has_value(); }
    bool IsPlaying(std::string_view name) const { return _playing && _playing == IndexOf(name); }

    void Advance(float seconds) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<std::size_t> IndexOf(std::string_view name) const;

    std::deque<ClipState> _states;
    std::shared_ptr<AnimationClip> _defaultClip;
    std::optional<std::size_t> _playing;
    bool _isAtStart = false;
};

/// Gives the object a player that starts this clip whenever the object is switched on.
ClipPlayer& Animate(SceneObject& object, std::shared_ptr<AnimationClip> clip);
