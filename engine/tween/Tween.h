/// A handle to a running change of one value. Tweens.h starts them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Ease.h"
#include "engine/time/Time.h"

namespace detail {
struct TweenState;
}

enum class TweenLoop { Restart, Yoyo };

/// Dropping the handle changes nothing. Once the tween has ended, or for an empty handle, every call does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    /// Waited once. The start value is read when it is over.
    Tween SetDelay(float seconds) const;
    /// How many times it runs in all.
    Tween SetLoops(int count, TweenLoop loop = TweenLoop::Restart) const;
    Tween SetClock(Clock clock) const;
    /// For Tweens::KillById. Every tween starts with an id of its own.
    Tween SetId(std::string id) const;
    /// Keeps the tween when it completes, so that it can be restarted.
    Tween KeepWhenComplete() const;

    // These run only while the tween's target exists.
    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    /// Neither ended nor killed, and its target is still there.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Active, and neither paused nor complete.
    bool IsPlaying() const;
    std::string Id() const;

    void Play() const;
    void Pause() const;
    /// Puts the start value back and pauses.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end and calls OnComplete. An endless tween has none.
    void Complete() const;
    /// Ends it where it stands, without OnComplete.
    void Kill() const;

private:
    /// Runs `action` on the state of a tween that is active.
    Tween With(const std::function<void(detail::TweenState&)>& action) const;

    std::weak_ptr<detail::TweenState> _state;
};
