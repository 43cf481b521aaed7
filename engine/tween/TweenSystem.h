/// Holds the world's tweens and advances them every frame.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace detail {

struct TweenState {
    /// Sets the value for an eased factor.
    using Apply = std::function<void(float)>;

    Ref<const Tracked> target;
    float duration = 0;
    /// Reads the start value once the delay is over.
    std::function<Apply(TweenState&)> begin;

    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    TweenLoop loop = TweenLoop::Restart;
    Clock clock = Clock::Game;
    std::string id;
    bool isKept = false;
    std::function<void()> onStart, onUpdate, onComplete;

    /// Of a punch or a shake: the property that it swings, and the value that it comes back to.
    std::string swungProperty;
    Vec3 restValue{0};

    Apply apply;
    double elapsed = 0;
    bool isPaused = false, isComplete = false, isKilled = false;

    bool IsActive() const { return !isKilled && target; }
    bool IsPlaying() const { return IsActive() && !isPaused && !isComplete; }
    void Advance();
    void Rewind();
    void Complete();

private:
    /// False when a callback has ended the tween meanwhile.
    bool Show(double laps);
};

class TweenSystem : public System {
public:
    Tween Add(TweenState state);
    void KillIf(const std::function<bool(const TweenState&)>& test);
    /// The first playing tween that passes the test, or null.
    const TweenState* FindPlaying(const std::function<bool(const TweenState&)>& test) const;

    void OnAnimate() override;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
    std::uint64_t _lastId = 0;
};

}  // namespace detail
