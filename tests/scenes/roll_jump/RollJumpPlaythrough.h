/// A run of roll-jump, with short ways to reach into it.
#pragma once

#include "engine/scene/Scenes.h"
#include "minigames/roll_jump/CameraController.h"
#include "minigames/roll_jump/PlatformController.h"
#include "minigames/roll_jump/PlatformGenerator.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"
#include "minigames/roll_jump/SnakeMovement.h"
#include "tests/support/game/MinigamePlaythrough.h"
#include "tools/drive/players/RollJumpPlayer.h"

namespace RollJumpGame {

/// Steers the ball as far as it can from the balloons that it would fall onto next, one after the other.
class SteeringOffPlayer : public TestPlayer {
public:
    // Tries places from -4.6 to 4.6 in steps of 0.2 and picks the one whose nearest balloon is
    // farthest away. With a single balloon at 1, the left end has a gap of 5.6 and the right end
    // about 3.6, so it steers left. The choice is made afresh on each call, as the ball falls past
    // balloons.
    void Play(Finger& finger) override {
        const Ref<RollJumpMinigameInstance> game = *RollJumpMinigameInstance::instance;
        // The finger is up outside active play, so no touch carries over from a countdown or the
        // results.
        if (!game || game->MinigameState().Value() != MinigameStates::Active) return finger.Hold(false);
        const SnakeMovement& ball = *game->Ball();
        float bestX = 0, bestGap = -1;
        const float y = ball.Object().Position().y;
        for (float x = -4.6f; x <= 4.6f; x += 0.2f) {
            float gap = 100;
            for (const Ref<PlatformController>& balloon : FindComponents<PlatformController>()) {
                const Vec3 at = balloon->Object().Position();
                // Only balloons from 6 below the ball to 1 above it count. With none in that band,
                // each place keeps the gap of 100 and the first one wins.
                if (at.y < y + 1 && at.y > y - 6) gap = std::min(gap, std::abs(at.x - x));
            }
            if (gap > bestGap) bestGap = gap, bestX = x;
        }
        RollJumpPlayer::SteerTo(finger, ball, bestX);
    }
};

class RollJumpPlaythrough : public MinigamePlaythrough {
protected:
    void Start(uint64_t seed = 1) { StartRun("RollJump", seed); }

    // Needs a started run, because both the instance and the reference in it are followed
    // unchecked. The same goes for the helpers below.
    static RollJumpMinigameInstance& Game() { return **RollJumpMinigameInstance::instance; }
    static SnakeMovement& Ball() { return *Game().Ball(); }
    static PlatformGenerator& Generator() { return **PlatformGenerator::instance; }
    static CameraController& Rig() { return **CameraController::instance; }
    static float Height() { return Ball().Object().Position().y; }
    static float RigHeight() { return Rig().Object().Position().y; }

    void PlayWith(std::unique_ptr<TestPlayer> player) { driver->SetPlayer(std::move(player)); }
    // Takes away the bot and the player before lifting the finger, so that neither can press
    // again, then steps twice for the game to notice.
    void LetGo() {
        driver->SetBot(false);
        driver->SetPlayer(nullptr);
        driver->finger.Hold(false);
        Step(2);
    }
};

}  // namespace RollJumpGame
