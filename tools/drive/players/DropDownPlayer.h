/// Plays the drop-down game by turning the column with drags: under the ball it brings the gap of the next plate,
/// one with a power-up or coins first, and a solid sector while the ball is smashing. The clumsy one brings the
/// harmful sectors instead, wherever there are any.
#pragma once

#include "tools/drive/TestPlayer.h"

namespace DropDown {

class DropDownPlayer : public TestPlayer {
public:
    explicit DropDownPlayer(bool seeksDanger = false) : _seeksDanger(seeksDanger) {}

    void Play(Finger& finger) override;

private:
    bool _seeksDanger;
};

}  // namespace DropDown
