/*
 * Turns short descriptions of motion into the tracks of an AnimationClip. Each track method makes
 * a function from a fraction of the clip to a Vec4, and AddTrack wraps it to take seconds and
 * appends it. Keys, held values and waves all end in that one form, whatever their value type. The
 * clip is shared with those who convert the builder to a pointer, so later calls on the builder
 * change the clip they hold.
 */
#include "engine/animation/Clip.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr bool Relative = true;
constexpr bool Absolute = false;

Vec4 Widen(Vec3 value) { return {value, 0}; }
// Single numbers go into x, which is where Pose reads alpha, driven numbers and the on/off state.
// A bool arrives here as 0 or 1.
Vec4 Widen(float value) { return {value, 0, 0, 0}; }
Vec4 Widen(Color color) { return {color.r, color.g, color.b, color.a}; }

template <class Value>
auto Through(std::initializer_list<Keyframe<Value>> keys) {
    // SampleKeys reads the first key without looking, so an empty list has to be stopped here.
    if (keys.size() == 0) throw std::invalid_argument("A clip track needs at least one key");

    std::vector<Keyframe<Vec4>> wide;
    for (const Keyframe<Value>& key : keys) {
        // On/off keys are always stepped, whatever ease they were given.
        wide.push_back({key.time, Widen(key.value), std::is_same_v<Value, bool> ? Ease::Step : key.ease});
    }
    // The function owns a copy of the keys, because the storage behind an initializer_list ends
    // with the caller's expression.
    return [wide = std::move(wide)](float fraction) {
        return SampleKeys(wide, fraction, [](Vec4 from, Vec4 to, float factor) { return glm::mix(from, to, factor); });
    };
}

auto Held(Vec3 value) {
    return [value](float) { return Widen(value); };
}

// With one cycle and no phase, the fraction 0.25 gives middle + reach and 0.75 gives middle -
// reach. A whole number of cycles ends where it began, so that a looping clip shows no jump.
auto Wave(Vec3 middle, Vec3 reach, float cycles, float phase) {
    return [=](float fraction) { return Widen(middle + reach * std::sin((fraction * cycles + phase) * 2 * Pi)); };
}

}  // namespace

Clip::Clip(std::string name, float seconds)
    : _clip(std::make_shared<AnimationClip>(AnimationClip{.name = std::move(name), .length = seconds})) {
    // AddTrack divides by the length, so zero must never get through.
    if (seconds <= 0) throw std::invalid_argument("The clip " + _clip->name + " needs a length above zero");
}

Clip& Clip::Loop() {
    _clip->wrapMode = WrapMode::Loop;
    return *this;
}

Clip& Clip::PingPong() {
    _clip->wrapMode = WrapMode::PingPong;
    return *this;
}

Clip& Clip::Move(std::string path, Keys offsets) {
    return AddTrack(std::move(path), Channel::Position, Relative, Through(offsets));
}

Clip& Clip::Turn(std::string path, Keys angles) {
    return AddTrack(std::move(path), Channel::Rotation, Relative, Through(angles));
}

Clip& Clip::Stretch(std::string path, Keys factors) {
    return AddTrack(std::move(path), Channel::Scale, Relative, Through(factors));
}

Clip& Clip::Move(std::string path, Vec3 offset) {
    return AddTrack(std::move(path), Channel::Position, Relative, Held(offset));
}

Clip& Clip::Turn(std::string path, Vec3 angles) {
    return AddTrack(std::move(path), Channel::Rotation, Relative, Held(angles));
}

Clip& Clip::Stretch(std::string path, Vec3 factors) {
    return AddTrack(std::move(path), Channel::Scale, Relative, Held(factors));
}

Clip& Clip::Bob(std::string path, Vec3 offset, float cycles, float phase) {
    return AddTrack(std::move(path), Channel::Position, Relative, Wave(Vec3(0), offset, cycles, phase));
}

Clip& Clip::Swing(std::string path, Vec3 angles, float cycles, float phase) {
    return AddTrack(std::move(path), Channel::Rotation, Relative, Wave(Vec3(0), angles, cycles, phase));
}

// Scale factors multiply the rest scale, so the wave runs around 1: a growth of 0.2 swings between
// 0.8 and 1.2 times that scale.
Clip& Clip::Pulse(std::string path, Vec3 growth, float cycles, float phase) {
    return AddTrack(std::move(path), Channel::Scale, Relative, Wave(Vec3(1), growth, cycles, phase));
}

Clip& Clip::Hop(std::string path, Vec3 offset, float count) {
    return AddTrack(std::move(path), Channel::Position, Relative, [offset, count](float fraction) {
        // Each hop is a parabola that is 0 at both ends and 1 in the middle. With a count of 2,
        // the fraction 0.25 gives an arc of 0.5 and the full offset, and 0.5 gives an arc of 0,
        // back on the ground.
        const float arc = glm::fract(fraction * count);
        return Widen(offset * (4 * arc * (1 - arc)));
    });
}

// The angles are blended as numbers before they become a rotation, so 360 degrees make a full turn
// that stands at 180 halfway. Blended as rotations, both ends would be the same and nothing would
// move.
Clip& Clip::Spin(std::string path, Vec3 angles) { return Turn(std::move(path), {{0, Vec3(0)}, {1, angles}}); }

Clip& Clip::Position(std::string path, Keys positions) {
    return AddTrack(std::move(path), Channel::Position, Absolute, Through(positions));
}

Clip& Clip::Rotation(std::string path, Keys angles) {
    return AddTrack(std::move(path), Channel::Rotation, Absolute, Through(angles));
}

Clip& Clip::Scale(std::string path, Keys scales) {
    return AddTrack(std::move(path), Channel::Scale, Absolute, Through(scales));
}

Clip& Clip::Show(std::string path, std::initializer_list<Keyframe<bool>> keys) {
    return AddTrack(std::move(path), Channel::Active, Absolute, Through(keys));
}

Clip& Clip::Tint(std::string path, std::initializer_list<Keyframe<Color>> colors) {
    return AddTrack(std::move(path), Channel::Color, Absolute, Through(colors));
}

Clip& Clip::Fade(std::string path, FloatKeys alphas) {
    return AddTrack(std::move(path), Channel::Alpha, Absolute, Through(alphas));
}

Clip& Clip::Drive(std::string path, std::string property, std::function<void(SceneObject&, float)> set,
                  FloatKeys keys) {
    AddTrack(std::move(path), Channel::Custom, Absolute, Through(keys));
    // AddTrack has just appended the track, so back() is the one to complete. The property name
    // keeps several driven numbers of one object apart when Pose assigns slots.
    _clip->tracks.back().property = std::move(property);
    _clip->tracks.back().set = std::move(set);
    return *this;
}

Clip& Clip::Event(float at, std::string name, std::string argument) {
    // Events are stored in seconds, unlike keys: 0.25 in a clip of 0.5 seconds becomes 0.125.
    _clip->events.push_back({at * _clip->length, std::move(name), std::move(argument)});
    return *this;
}

Clip& Clip::AddTrack(std::string path, Channel channel, bool isRelative, Shape shape) {
    // The length is copied into the function, so changing it on the finished clip would not retime
    // the tracks already added.
    auto sample = [shape = std::move(shape), length = _clip->length](float seconds) { return shape(seconds / length); };
    _clip->tracks.push_back({std::move(path), channel, isRelative, std::move(sample)});
    return *this;
}
