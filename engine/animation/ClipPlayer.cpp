/*
 * Moves the time of at most one clip, poses the objects for it and raises the events that it
 * passed. The playing clip is remembered as an index into the list of states, which holds because
 * clips are added at the end or replaced in place, and never removed. Each clip keeps its own time
 * and speed there.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/format.h>

#include <stdexcept>

ClipPlayer& ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!_defaultClip) _defaultClip = clip;
    // A replacement takes over the time and speed of the old clip, so a playing one carries on
    // from the same moment.
    const auto known = IndexOf(clip->name);
    (known ? _states[*known] : _states.emplace_back()).clip = std::move(clip);
    return *this;
}

std::vector<std::shared_ptr<AnimationClip>> ClipPlayer::Clips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const ClipState& state : _states) clips.push_back(state.clip);
    return clips;
}

void ClipPlayer::SetDefaultClip(std::shared_ptr<AnimationClip> clip) {
    _defaultClip = clip;
    if (clip) AddClip(std::move(clip));
}

ClipState& ClipPlayer::State(std::string_view name) {
    const auto index = IndexOf(name);
    if (!index) throw std::out_of_range(fmt::format("{} has no clip {}", Describe(), name));
    return _states[*index];
}

bool ClipPlayer::Play() { return _defaultClip && Play(_defaultClip->name); }

bool ClipPlayer::Play(std::string_view name) {
    const auto index = IndexOf(name);
    // An unknown name leaves the current clip running.
    if (index && index != _playing) {
        Stop();
        _playing = index;
        _isAtStart = true;
    }
    return index.has_value();
}

void ClipPlayer::Stop() {
    if (_playing) _states[*_playing].time = 0;
    _playing.reset();
}

void ClipPlayer::Sample() {
    if (!_playing) return;
    // A copy, because applying the pose can run game code that replaces the clip, and the old one
    // must live until this is done.
    const ClipState state = _states[*_playing];
    _pose.Bind(Object(), state.clip);
    _pose.Mix(state.clip, state.time);
    _pose.Apply(state.clip);
}

void ClipPlayer::Advance(float seconds) {
    if (!_playing) return;

    ClipState& state = _states[*_playing];
    const float from = state.time;
    state.time += seconds * state.speed;
    // Gathered before Sample, whose game code might change the state's time or clip.
    const std::vector<ClipEvent> events = state.clip->EventsBetween(from, state.time, _isAtStart);
    // A frame in which time stands still, as at speed 0, leaves the flag for the next one.
    if (state.time != from) _isAtStart = false;
    Sample();

    // Stopping comes before the events, so that one at the very end can start the next clip, or this one again.
    const bool ranOut = state.speed < 0 ? state.time <= 0 : state.time >= state.Length();
    // A clip of 0.5 seconds that steps from 0.48 to 0.52 has just been posed at 0.5, so rewinding
    // it now leaves that last pose on the objects.
    if (ranOut && state.clip->wrapMode == WrapMode::Clamp) Stop();
    Raise(events);
}

void ClipPlayer::OnEnable() {
    AnimationDriver::OnEnable();
    if (playOnEnable && !IsPlaying()) Play();
}

void ClipPlayer::OnDisable() {
    AnimationDriver::OnDisable();
    Stop();
}

std::optional<std::size_t> ClipPlayer::IndexOf(std::string_view name) const {
    for (std::size_t index = 0; index < _states.size(); ++index) {
        if (_states[index].clip->name == name) return index;
    }
    return std::nullopt;
}

ClipPlayer& Animate(SceneObject& object, std::shared_ptr<AnimationClip> clip) {
    ClipPlayer& player = object.AddComponent<ClipPlayer>().AddClip(std::move(clip));
    player.playOnEnable = true;
    // The flag serves later enabling, and this call starts the clip now. It changes nothing if the
    // clip is already playing.
    player.Play();
    return player;
}
