/// What a routine or a task can co_await, besides another routine or task.
#pragma once

#include <functional>

#include "engine/time/Cancellation.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Time.h"

/// Until the next frame, after its OnFrame calls.
struct [[nodiscard]] NextFrame : detail::Wait {};

/// Until after this frame's OnLateFrame calls, before objects are destroyed.
struct [[nodiscard]] EndOfFrame : detail::Wait {
    EndOfFrame() : Wait(detail::WaitPhase::EndOfFrame) {}
};

/// Until the next physics step has been taken.
struct [[nodiscard]] NextPhysicsStep : detail::Wait {
    NextPhysicsStep() : Wait(detail::WaitPhase::PhysicsStep) {}
};

class [[nodiscard]] Frames : public detail::Wait {
public:
    explicit Frames(int count) : _last(Time::FrameCount() + count) {}
    bool IsOver() override { return Time::FrameCount() >= _last; }

private:
    int64_t _last;
};

/// Game time unless told otherwise, and at least until the next frame. Throws Cancelled once `token` is cancelled.
class [[nodiscard]] Seconds : public detail::Wait {
public:
    explicit Seconds(double seconds, Clock clock = Clock::Game, CancellationToken token = {});
    bool IsOver() override;

private:
    Clock _clock;
    double _end;
    CancellationToken _token;
};

/// Ignores the time scale.
struct [[nodiscard]] RealSeconds : Seconds {
    explicit RealSeconds(double seconds, CancellationToken token = {}) : Seconds(seconds, Clock::Real, token) {}
};

/// Tests at once, and then once a frame.
class [[nodiscard]] WaitUntil : public detail::Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }

private:
    bool MayEndAtOnce() const override { return true; }

    std::function<bool()> _condition;
};
