/// The builder that clips are written with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Color.h"

/// Times of keys and events are fractions of the clip, so that one number retimes it. Angles are degrees.
///
///     Clip("Run", 0.5f).Loop()
///         .Swing("Body/LegL", {40, 0, 0})
///         .Swing("Body/LegR", {-40, 0, 0})
///         .Bob("Body", {0, 0.05f, 0}, 2)
///         .Turn("Body/Neck", {20, 0, 0})
///         .Event(0.25f, "Step").Event(0.75f, "Step")
///
///     Clip("Squash", 0.4f).Stretch("Body", {{0, {1, 1, 1}}, {0.3f, {1.4f, 0.2f, 1.4f}, Ease::OutBack}})
///
/// Move, Turn, Stretch and the waves work from the pose that the model was built in, and add up when several are laid
/// on one part. Position, Rotation and Scale give the local value itself.
class Clip {
public:
    using Keys = std::initializer_list<Keyframe<Vec3>>;
    using FloatKeys = std::initializer_list<Keyframe<float>>;

    Clip(std::string name, float seconds);

    operator std::shared_ptr<AnimationClip>() const { return _clip; }

    Clip& Loop();
    Clip& PingPong();

    Clip& Move(std::string path, Keys offsets);
    Clip& Turn(std::string path, Keys angles);
    Clip& Stretch(std::string path, Keys factors);

    /// Held for the whole clip.
    Clip& Move(std::string path, Vec3 offset);
    Clip& Turn(std::string path, Vec3 angles);
    Clip& Stretch(std::string path, Vec3 factors);

    /// Sine waves to either side of the rest pose, `cycles` of them in the clip. `phase` is a fraction of a cycle.
    Clip& Bob(std::string path, Vec3 offset, float cycles = 1, float phase = 0);
    Clip& Swing(std::string path, Vec3 angles, float cycles = 1, float phase = 0);
    Clip& Pulse(std::string path, Vec3 growth, float cycles = 1, float phase = 0);
    /// Leaves the rest pose and lands on it again, `count` times.
    Clip& Hop(std::string path, Vec3 offset, float count = 1);
    /// Turns steadily by `angles` in the course of the clip.
    Clip& Spin(std::string path, Vec3 angles);

    Clip& Position(std::string path, Keys positions);
    Clip& Rotation(std::string path, Keys angles);
    Clip& Scale(std::string path, Keys scales);

    /// Switches the object on or off at each key.
    Clip& Show(std::string path, std::initializer_list<Keyframe<bool>> keys);
    /// See Tint.h for what counts as an object's colour and alpha.
    Clip& Tint(std::string path, std::initializer_list<Keyframe<Color>> colors);
    Clip& Fade(std::string path, FloatKeys alphas);
    /// Any other number. It rests at the first key's value.
    Clip& Drive(std::string path, std::string property, std::function<void(SceneObject&, float)> set, FloatKeys keys);

    /// Reaches those who listen for `name` on the player or animator.
    Clip& Event(float at, std::string name, std::string argument = {});

private:
    using Channel = ClipTrack::Channel;
    using Shape = std::function<Vec4(float fraction)>;

    Clip& AddTrack(std::string path, Channel channel, bool isRelative, Shape shape);

    std::shared_ptr<AnimationClip> _clip;
};
