/// Ties the tracks of clips to the objects below one player, and mixes what they ask for.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace detail {

/// It is copied with its player, so the copy of a moving model still knows the pose that it was built in.
class Pose {
public:
    using ClipPtr = std::shared_ptr<AnimationClip>;

    /// Finds the clip's objects. A property that no clip has used yet rests at the value it has now.
    void Bind(SceneObject& root, const ClipPtr& clip);

    /// Starts a new mix from the rest pose.
    void Reset();
    /// Moves the mix by `weight` of the way to a bound clip's pose at an unwrapped time.
    void Mix(const ClipPtr& clip, float seconds, float weight = 1);

    /// Remembers the mix as it stands, for fading away from it.
    void Freeze();
    void MixFrozen(float weight);

    /// Writes every bound property, or only those of one clip.
    void Apply() const;
    void Apply(const ClipPtr& clip) const;

private:
    /// One property of one object. Rotations are quaternions here.
    struct Slot {
        Ref<SceneObject> target;
        ClipTrack::Channel channel;
        std::string property;
        std::function<void(SceneObject&, float)> set;
        Vec4 rest, sampled, mixed, frozen;

        void Write() const;
    };

    std::size_t SlotFor(const Ref<SceneObject>& target, const ClipTrack& track);

    std::vector<Slot> _slots;
    std::map<ClipPtr, std::vector<std::size_t>> _slotsOfTracks;
};

}  // namespace detail
