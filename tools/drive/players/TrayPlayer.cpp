/*
 * Taps to jump the trays over what lies ahead, once for low obstacles and twice for high ones. A
 * tap is spread over two calls, pressed in one and released in the next. When a double jump is
 * needed, the first tap also sets the time of the second, and nothing new is planned until that
 * has been made and a head is back on the ground.
 */
#include "tools/drive/players/TrayPlayer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/Chunk.h"
#include "minigames/tray/course/ChunkGenerator.h"
#include "minigames/tray/objects/LevelObjectBase.h"
#include "minigames/tray/objects/Obstacle.h"
#include "minigames/tray/player/PlayerController.h"
#include "minigames/tray/player/PlayerItem.h"
#include "minigames/tray/player/PlayerLine.h"

namespace TrayGame {

namespace {
/// A head slides under what begins above this.
constexpr float HeadRoom = 6;
/// One jump clears what ends below this...
constexpr float SingleJumpTop = 10;
/// ...and passes under what begins above this.
constexpr float SingleJumpRoom = 19;

/// How high one has to get to pass a level object; 0 for sliding on.
float HeightToClear(const LevelObjectBase& levelObject) {
    bool blocksTheWay = false;
    float top = 0;
    for (const auto& obstacle : levelObject._obstacles) {
        if (!obstacle->IsActiveAndEnabled()) continue;
        const Bounds box = obstacle->GetComponent<Collider>()->WorldBounds();
        blocksTheWay |= box.min.y < HeadRoom;
        // A box hanging from 8 to 12 can be slid under and gives 0 alone. Beside one that blocks
        // the ground it would be hit in a single jump, so it counts and the height becomes 12.
        if (box.min.y < SingleJumpRoom) top = std::max(top, box.max.y);
    }
    return blocksTheWay ? top : 0;
}

/// The greatest height to clear between two x, in either lane: the lines jump together.
float HeightBetween(const ChunkGenerator& course, float fromX, float toX) {
    float height = 0;
    for (const auto& chunk : course.SpawnedChunks()) {
        for (const auto& levelObject : chunk->SpawnedLevelObjects()) {
            const float x = levelObject->Object().Position().x;
            // The near end is left out and the far end included, judged by the object's position
            // and not by its edges.
            if (x > fromX && x <= toX) height = std::max(height, HeightToClear(*levelObject));
        }
    }
    return height;
}

Ref<PlayerItem> AnyHead(const PlayerController& player) {
    for (const auto& line : player.PlayerLines()) {
        if (!line->PlayerItems().empty()) return line->PlayerItems()[0];
    }
    return nullptr;
}
}  // namespace

void TrayPlayer::Play(Finger& finger) {
    if (finger.IsDown()) return finger.Release();
    const Ref<GameManager> run = FindComponent<GameManager>();
    if (!run || !run->IsMinigameStateActive() || !run->Player()) return;
    // Has to come before the ground test below, since the second tap falls due in the air.
    if (_secondTapTime) {
        if (Time::Now() < *_secondTapTime) return;
        _secondTapTime.reset();
        return finger.Hold(true);
    }

    const PlayerController& player = *run->Player();
    const Ref<PlayerItem> head = AnyHead(player);
    if (!head || head->lineOwner->JumpState.Value() != PlayerLine::JumpStates::Ground) return;
    const PlayerSettings& settings = run->LocalGameConfig().PlayerSettings;
    const float riseTime = PlayerLine::CalculateLiftingTime(settings.JumpHeight, settings.Gravity);
    const float riseLength = riseTime * player.MovementSpeedCurrent();
    const float x = head->ItemRigidBody().Position().x;
    const ChunkGenerator& course = *FindComponent<ChunkGenerator>();

    // With a rise of 0.5 seconds at speed 10, this looks 9.5 units ahead, the single jump 5.5, and
    // the second tap follows after 0.35 seconds. The double jump is tested first because a high
    // obstacle close by would satisfy both.
    if (HeightBetween(course, x, x + 1.9f * riseLength) > SingleJumpTop) {
        _secondTapTime = Time::Now() + 0.7f * riseTime;
        finger.Hold(true);
    } else if (HeightBetween(course, x, x + 1.1f * riseLength) > 0) {
        finger.Hold(true);
    }
}

}  // namespace TrayGame
