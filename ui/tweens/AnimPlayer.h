/// Plays a list of clips once each, one after another, whenever it is enabled.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class ClipPlayer;
struct AnimationClip;

/// Stands beside a clip player.
class AnimPlayer : public Component {
public:
    std::vector<std::shared_ptr<AnimationClip>> animClips;

    void AnimEnd(const std::string& /*name*/) { PlayNext(); }
    /// Stops when no clip is left.
    void PlayNext();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<ClipPlayer> _anim;
    std::deque<std::string> _animNames;
};
