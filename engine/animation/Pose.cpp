/*
 * Mixes clips in a set of slots, one for each animated channel of an object, and then writes the
 * result to the scene. A clip has to be bound first, which finds its objects and notes their rest
 * values. Mix lays the clip's tracks over the rest and blends the outcome into what was mixed
 * before, while Freeze and MixFrozen let an earlier pose fade out. The objects change only in
 * Apply.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/Tint.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace detail {
namespace {

using Channel = ClipTrack::Channel;

Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Vec4 Pack(Color color) { return {color.r, color.g, color.b, color.a}; }
// The quaternion's constructor takes w first, whereas Pack puts it last.
Quat AsRotation(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

Vec4 Read(const SceneObject& object, const ClipTrack& track) {
    switch (track.channel) {
        case Channel::Position: return {object.LocalPosition(), 0};
        case Channel::Rotation: return Pack(object.LocalRotation());
        case Channel::Scale: return {object.LocalScale(), 0};
        case Channel::Active: return Vec4(object.ActiveSelf());
        case Channel::Color: return Pack(TintOf(object));
        case Channel::Alpha: return Vec4(AlphaOf(object));
        case Channel::Custom: break;
    }
    // A custom track has a setter but no getter, so its first sample stands in for the rest value.
    return track.sample(0);
}

/// What a track makes of the value below it.
Vec4 LayOver(Vec4 below, const ClipTrack& track, float seconds) {
    const Vec4 value = track.sample(seconds);
    if (track.channel == Channel::Rotation) {
        // Multiplying on the right turns the part about its own axes as the rotation below left
        // them.
        return Pack((track.isRelative ? AsRotation(below) : NoRotation) * Euler(value));
    }
    if (!track.isRelative) return value;
    return track.channel == Channel::Scale ? below * value : below + value;
}

Vec4 Between(Channel channel, Vec4 from, Vec4 to, float weight) {
    // At full weight the target comes back exactly, with no rounding from the blend.
    if (weight >= 1 || from == to) return to;
    return channel == Channel::Rotation ? Pack(Slerp(AsRotation(from), AsRotation(to), weight))
                                        : Lerp(from, to, weight);
}

}  // namespace

void Pose::Bind(SceneObject& root, const ClipPtr& clip) {
    std::vector<std::size_t>& slots = _slotsOfTracks[clip];
    // Goes on from the tracks already bound, so repeated calls are cheap and tracks added to the
    // clip since then are picked up. A missing object is logged once, and still gets a slot so
    // that slots and tracks keep the same indices.
    while (slots.size() < clip->tracks.size()) {
        const ClipTrack& track = clip->tracks[slots.size()];
        const Ref<SceneObject> target = root.Find(track.path);
        if (!target) Log::Error("The clip {} finds no {} under {}", clip->name, track.path, root.Path());
        slots.push_back(SlotFor(target, track));
    }
}

void Pose::Reset() {
    for (Slot& slot : _slots) slot.mixed = slot.rest;
}

void Pose::Mix(const ClipPtr& clip, float seconds, float weight) {
    // Throws for a clip that was never bound.
    const std::vector<std::size_t>& slots = _slotsOfTracks.at(clip);
    const float time = WrapTime(seconds, clip->length, clip->wrapMode);

    // Slots that this clip does not animate also start at rest, so mixing it at full weight brings
    // them back there.
    for (Slot& slot : _slots) slot.sampled = slot.rest;
    for (std::size_t track = 0; track < slots.size(); ++track) {
        Slot& slot = _slots[slots[track]];
        // Tracks that share a slot build on each other: a part resting at 2, with a Move of 1 and
        // a Bob now at 0.5, ends at 3.5.
        slot.sampled = LayOver(slot.sampled, clip->tracks[track], time);
    }
    // With a first clip at 0 and a second at 4, mixing the second with weight 0.25 gives 1.
    for (Slot& slot : _slots) slot.mixed = Between(slot.channel, slot.mixed, slot.sampled, weight);
}

void Pose::Freeze() {
    for (Slot& slot : _slots) slot.frozen = slot.mixed;
}

// Called after the new pose is mixed, with a weight that falls from 1 to 0, this fades from the
// frozen pose to the new one.
void Pose::MixFrozen(float weight) {
    for (Slot& slot : _slots) slot.mixed = Between(slot.channel, slot.mixed, slot.frozen, weight);
}

void Pose::Apply() const {
    // By index: switching an object on runs game code, which may bind another clip.
    for (std::size_t index = 0; index < _slots.size(); ++index) _slots[index].Write();
}

void Pose::Apply(const ClipPtr& clip) const {
    // Writes just the slots of this clip, so what other bound clips animate stays as it stands.
    for (const std::size_t index : _slotsOfTracks.at(clip)) _slots[index].Write();
}

std::size_t Pose::SlotFor(const Ref<SceneObject>& target, const ClipTrack& track) {
    // Tracks of different clips meet in one slot when object, channel and property agree, which is
    // what lets them blend. The setter of the first one is kept.
    const auto known = std::ranges::find_if(_slots, [&](const Slot& slot) {
        return slot.target == target && slot.channel == track.channel && slot.property == track.property;
    });
    if (known != _slots.end()) return known - _slots.begin();

    // The rest is read when the slot is made, so a clip bound later shares it instead of taking a
    // half-played pose for the rest. Without an object, a unit quaternion fills the slot, which
    // suits a rotation too.
    const Vec4 rest = target ? Read(*target, track) : Pack(NoRotation);
    _slots.push_back({target, track.channel, track.property, track.set, rest, rest, rest, rest});
    return _slots.size() - 1;
}

void Pose::Slot::Write() const {
    if (!target) return;
    switch (channel) {
        case Channel::Position: target->SetLocalPosition(mixed); break;
        case Channel::Rotation: target->SetLocalRotation(AsRotation(mixed)); break;
        case Channel::Scale: target->SetLocalScale(Vec3(mixed)); break;
        // Being on or off cannot be blended, so the object switches once the mixed value passes
        // one half.
        case Channel::Active: target->SetActive(mixed.x > 0.5f); break;
        case Channel::Color: SetTint(*target, {mixed.r, mixed.g, mixed.b, mixed.a}); break;
        case Channel::Alpha: SetAlpha(*target, mixed.x); break;
        case Channel::Custom: set(*target, mixed.x); break;
    }
}

}  // namespace detail
