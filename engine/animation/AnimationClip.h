/// A piece of animation: tracks that move the objects below its player, and events along the way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Keyframe.h"
#include "engine/math/Math.h"

class SceneObject;

/// Changes one property of one object.
struct ClipTrack {
    enum class Channel { Position, Rotation, Scale, Active, Color, Alpha, Custom };

    std::string path;  ///< From the player's object, as in "Body/Neck". Empty for that object itself.
    Channel channel = Channel::Position;
    bool isRelative = false;  ///< Laid over the rest pose, and over the tracks before it, instead of replacing them.
    std::function<Vec4(float seconds)> sample;  ///< Rotations are Euler degrees.

    // Of a custom channel only.
    std::string property;
    std::function<void(SceneObject&, float)> set;
};

struct ClipEvent {
    float time = 0;  ///< Seconds into the clip.
    std::string name;
    std::string argument;
};

/// Made with the Clip builder, and shared by all who play it.
struct AnimationClip {
    std::string name;
    float length = 1;  ///< Seconds.
    WrapMode wrapMode = WrapMode::Clamp;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    /// The events passed between two unwrapped times, forwards or backwards, in the order met. One that lies exactly on
    /// `from` counts only when `includeFrom` is set.
    std::vector<ClipEvent> EventsBetween(float from, float to, bool includeFrom) const;
};
