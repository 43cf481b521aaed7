/// Plays the target-hit game by one rule: be under the next knife to come down, bullseye first. Told to dodge, it
/// keeps the target away from every knife instead.
#pragma once

#include "tools/drive/TestPlayer.h"

namespace TargetHit {

class TargetHitPlayer : public TestPlayer {
public:
    explicit TargetHitPlayer(bool dodge = false) : _dodge(dodge) {}

    void Play(Finger& finger) override;

    /// Where the target has to be for the next knife, if any is on its way. A drag moves at most this far a frame.
    static std::optional<float> NextLandingX();

private:
    bool _dodge;
};

}  // namespace TargetHit
