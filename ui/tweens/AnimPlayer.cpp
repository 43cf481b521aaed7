/*
 * Plays clips in turn by means of an end marker. Enabling gives the clip player a marked copy of
 * each clip and queues the names; the marker's event leads through AnimEnd to PlayNext, which
 * takes the next name.
 */
#include "ui/tweens/AnimPlayer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"

namespace {

constexpr auto EndMarker = "AnimEnd";

}  // namespace

void AnimPlayer::PlayNext() {
    _anim->Stop();
    if (_animNames.empty()) return;
    _anim->Play(_animNames.front());
    _animNames.pop_front();
}

void AnimPlayer::OnCreate() {
    _anim = GetComponent<ClipPlayer>();
    _anim->OnClipEvent(EndMarker).Subscribe([this](const std::string& name) { AnimEnd(name); }).AddTo(*this);
}

void AnimPlayer::OnEnable() {
    _anim->Stop();
    // Names left over from a run that was cut short would otherwise play before the new ones.
    _animNames.clear();
    for (const auto& clip : animClips) {
        // A copy, so that the shared clip does not gather markers.
        auto marked = std::make_shared<AnimationClip>(*clip);
        marked->events.push_back({clip->length, EndMarker, clip->name});
        _anim->AddClip(std::move(marked));
        _animNames.push_back(clip->name);
    }
    PlayNext();
}

void AnimPlayer::OnDisable() {
    if (_anim) _anim->Stop();
}
