#include "tools/drive/players/DropDownPlayer.h"

#include <optional>

#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scenes.h"
#include "minigames/drop_down/DropDownBall.h"
#include "minigames/drop_down/DropDownMinigameInstance.h"
#include "minigames/drop_down/DropDownPickupObject.h"
#include "minigames/drop_down/DropDownPlatform.h"
#include "minigames/drop_down/DropDownPlayerController.h"
#include "minigames/framework/MinigameManager.h"

namespace DropDown {

namespace {
using Kind = DropDownPlatformController::m_platformType;

/// Degrees about the upright axis, from +z towards +x.
float Yaw(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

/// The highest plate below the ball that it has not passed. None while the ball is going through one, since a turn
/// then would knock the side of the gap into it.
Ref<DropDownPlatform> NextPlate(float ballY) {
    Ref<DropDownPlatform> next;
    for (const Ref<DropDownPlatform>& plate : FindComponents<DropDownPlatform>()) {
        const float y = plate->Object().Position().y;
        if (!plate->m_cleared && std::abs(ballY - y) < 0.75f) return nullptr;
        if (plate->m_cleared || y > ballY - 0.3f) continue;
        if (!next || y > next->Object().Position().y) next = plate;
    }
    return next;
}

/// How much a sector is worth aiming at; nothing for one to keep away from.
std::optional<float> Worth(const DropDownPlatformController& segment, bool smashing, bool seeksDanger) {
    const Ref<DropDownPickupObject> pickup = segment.Object().GetComponentInChildren<DropDownPickupObject>();
    const bool power =
        pickup && !pickup->m_collected && pickup->pickupType == DropDownPickupObject::m_pickupType::Powerup;
    if (seeksDanger) {
        // Down through the gaps to the next harm, and never on a dive past it.
        if (segment.m_type == Kind::Danger) return 10;
        return segment.m_type == Kind::Empty && !power ? std::optional(1.f) : std::nullopt;
    }
    if (smashing) return segment.m_type == Kind::Empty ? std::nullopt : std::optional(1.f);
    if (segment.m_type != Kind::Empty) return std::nullopt;
    if (power) return 21;
    return pickup && !pickup->m_collected ? 4 : 1;
}
}  // namespace

void DropDownPlayer::Play(Finger& finger) {
    const Ref<MinigameManager> run = FindComponent<MinigameManager>();
    const Ref<DropDownMinigameInstance> game = FindComponent<DropDownMinigameInstance>();
    if (!run || !run->IsMinigameStateActive() || !game || !game->m_ballObject || !game->m_controlObject) {
        if (finger.IsDown()) finger.Release();
        return;
    }
    const DropDownBall& ball = *game->m_ballObject;
    const Vec3 ballAt = ball.Object().Position();
    const Ref<DropDownPlatform> plate = NextPlate(ballAt.y);
    if (!plate) {
        if (finger.IsDown()) finger.Release();
        return;
    }

    // The turn that brings the best sector's middle under the ball, the nearer of equals first. Close above the plate,
    // a turn must not sweep a harmful sector under the ball, so it may go the long way round, or wait.
    const float ballYaw = Yaw({ballAt.x, 0, ballAt.z});
    const auto segments = plate->Object().GetComponentsInChildren<DropDownPlatformController>();
    const auto underBallAfter = [&](float turnBy) -> const DropDownPlatformController* {
        for (const auto& segment : segments) {
            const float yaw = Yaw(segment->Object().Rotation() * Vec3(0, 0, -1)) + turnBy;
            if (std::abs(DeltaAngle(yaw, ballYaw)) <= 24) return segment.Get();
        }
        return nullptr;
    };
    const float height = ballAt.y - plate->Object().Position().y;
    const float falling = -ball.m_rigidBody->velocity.y;
    const bool close = !_seeksDanger && !ball.m_smashModeOn && !ball.IsMeteorModeOn().Value() && falling > 0 &&
                       (height < 2.4f || height < falling * 0.3f);
    // Where the paddles that sweep this plate point now.
    std::vector<float> paddles;
    for (const auto& hazard : plate->Object().GetComponentsInChildren<DropDownHazard>()) {
        for (const auto& blade : hazard->Object().GetComponentsInChildren<Collider>()) {
            const Vec3 at = blade->Object().Position();
            paddles.push_back(Yaw({at.x, 0, at.z}));
        }
    }
    const auto isSafe = [&](float path) {
        if (!close) return true;
        for (float done = 0; std::abs(done) <= std::abs(path); done += path > 0 ? 6.f : -6.f) {
            const DropDownPlatformController* under = underBallAfter(done);
            if (under && under->m_type == Kind::Danger) return false;
        }
        for (const float paddle : paddles) {
            if (std::abs(DeltaAngle(paddle + path, ballYaw)) < 50) return false;
        }
        return true;
    };
    std::optional<float> turn;
    float best = 0;
    for (const auto& segment : segments) {
        const std::optional<float> worth = Worth(*segment, ball.m_smashModeOn, _seeksDanger);
        if (!worth) continue;
        const float needed = DeltaAngle(Yaw(segment->Object().Rotation() * Vec3(0, 0, -1)), ballYaw);
        for (const float path : {needed, needed > 0 ? needed - 360 : needed + 360}) {
            if (!isSafe(path)) continue;
            const float score = *worth - std::abs(path) / 360;
            if (!turn || score > best) {
                turn = path;
                best = score;
            }
        }
    }
    // Off a harmful sector by the shortest way, when there is nothing better.
    const DropDownPlatformController* under = underBallAfter(0);
    if (!turn && close && under && under->m_type == Kind::Danger) {
        for (const float path : {30.f, -30.f, 60.f, -60.f}) {
            const DropDownPlatformController* then = underBallAfter(path);
            if (then && then->m_type != Kind::Danger) {
                turn = path;
                break;
            }
        }
    }
    if (!turn || std::abs(*turn) < 2) {
        if (finger.IsDown()) finger.Release();
        return;
    }

    // A drag turns the column against itself, by so many degrees a pixel.
    const DropDownPlayerController& control = *game->m_controlObject;
    const float pixels =
        std::clamp(-*turn / control.m_dampenRotation, -control.m_clampRotation * 0.9f, control.m_clampRotation * 0.9f);
    const float step = pixels / Screen::Width;
    const Vec2 at = finger.Position();
    if (!finger.IsDown() || at.x + step < 0.05f || at.x + step > 0.95f) {
        finger.Press({step > 0 ? 0.2f : 0.8f, 0.4f});
        return;
    }
    finger.Move({at.x + step, at.y});
}

}  // namespace DropDown
