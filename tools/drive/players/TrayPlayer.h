/// Plays the tray by two rules: be at the top of a jump over whatever lies in the way, and tap twice if it is tall.
#pragma once

#include <optional>

#include "tools/drive/TestPlayer.h"

namespace TrayGame {

class TrayPlayer : public TestPlayer {
public:
    void Play(Finger& finger) override;

private:
    std::optional<double> _secondTapTime;
};

}  // namespace TrayGame
