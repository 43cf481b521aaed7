#include "tools/drive/players/DunkPlayer.h"

#include <numbers>

#include "engine/input/Screen.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/dunk/DunkLayers.h"
#include "minigames/dunk/DunkMasterMinigameInstance.h"
#include "minigames/dunk/GameController.h"
#include "minigames/dunk/PlayerController.h"
#include "minigames/dunk/ThrowTriggerController.h"
#include "tools/drive/Finger.h"

namespace Dunk {

namespace {
/// Where the finger rests, and how far from there it pushes, in screen pixels: within the joystick's reach.
constexpr Vec2 Anchor{0.5f, 0.35f};
constexpr float Push = 50;
/// A round the outside of the springboards, and the places between them where it crosses their ring.
constexpr float OuterRing = 10;
constexpr float InnerEdge = 8.8f;
/// The hoop starts to turn a while after a basket, and it is no use running for the old angle.
constexpr double SettleSeconds = 0.55;
/// Steering in the air pulls the velocity towards this speed at this rate per second.
constexpr float AirSpeed = 15;
const float AirPull = -std::log(0.975f) * (60 + 50);
constexpr float Gravity = 35;
/// It runs for the springboards no more than this far round from the hoop's front.
const float FacingCosine = std::cos(0.9f);

float PolarAngle(Vec3 p) { return std::atan2(p.z, p.x); }
Vec3 Polar(float radius, float angle) { return {radius * std::cos(angle), 0, radius * std::sin(angle)}; }
float AngleGap(float from, float to) { return std::remainder(to - from, 2 * std::numbers::pi_v<float>); }
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// Where the flight will be after `seconds` of steering one way.
Vec3 Drift(Vec3 velocity, Vec3 way, float seconds) {
    const Vec3 settled = way * AirSpeed;
    return settled * seconds + (Flat(velocity) - settled) * ((1 - std::exp(-AirPull * seconds)) / AirPull);
}
}  // namespace

void DunkPlayer::Play(Finger& finger) {
    const Ref<PlayerController> player = *PlayerController::instance;
    const Ref<GameController> game = *GameController::instance;
    const Ref<DunkMasterMinigameInstance> run = FindComponent<DunkMasterMinigameInstance>();
    if (!player || !game || !run || !game->hoopRotationRoot ||
        run->MinigameState().Value() != MinigameCommons::MinigameStates::Active)
        return finger.Hold(false);

    const Vec3 position = player->Object().Position();
    const Ref<SceneObject> hoop = game->hoopRotationRoot;
    if (player->isJumping) {
        _wasJumping = true;
        _isRunningIn = false;
        const Ref<SceneObject> rim = hoop->FindDescendant(DunkLayers::ScoreTrigger);
        const Ref<PhysicsBody> body = player->GetComponent<PhysicsBody>();
        if (!rim || !body) return finger.Hold(false);
        return Steer(finger, FlyingWay(position, body->velocity, rim->Position()), player->DirectionAngle());
    }
    if (std::exchange(_wasJumping, false)) _landedAt = Time::Now();
    if (Time::Now() - _landedAt < SettleSeconds || Tweens::IsTweening(*hoop)) return finger.Hold(false);
    const Vec3 front = hoop->TransformDirection({0, 0, -1});
    Steer(finger, RunningWay(position, front), player->DirectionAngle());
}

float DunkPlayer::RouteLength(Vec3 here, Vec3 board) {
    const float radius = glm::length(here), boardAngle = PolarAngle(board);
    const float in = OuterRing - glm::length(board);
    if (radius >= InnerEdge) return OuterRing * std::abs(AngleGap(PolarAngle(here), boardAngle)) + in;
    const float gap = GapTowards(here, board);
    return glm::length(Polar(OuterRing + 1, gap) - here) + OuterRing * std::abs(AngleGap(gap, boardAngle)) + in;
}

float DunkPlayer::GapTowards(Vec3 here, Vec3 board) {
    // Half way to the next springboard on either side.
    const float boardAngle = PolarAngle(board), eighth = std::numbers::pi_v<float> / 8;
    const float left = boardAngle + eighth, right = boardAngle - eighth;
    return std::abs(AngleGap(PolarAngle(here), right)) < std::abs(AngleGap(PolarAngle(here), left)) ? right : left;
}

Vec3 DunkPlayer::RunningWay(Vec3 position, Vec3 hoopFront) {
    const Vec3 here = Flat(position);
    if (!_isRunningIn || !_board) {
        // Of the springboards in front of the hoop, the one that is quickest to run in over.
        _board = nullptr;
        float shortest = std::numeric_limits<float>::max();
        for (const Ref<ThrowTriggerController>& board : FindComponents<ThrowTriggerController>()) {
            const Vec3 at = Flat(board->Object().Position());
            if (glm::dot(Normalized(at), hoopFront) < FacingCosine) continue;
            const float length = RouteLength(here, at);
            if (length < shortest) shortest = length, _board = board->Object();
        }
    }
    if (!_board) return Vec3(0);
    const Vec3 board = Flat(_board->Position());
    const float boardAngle = PolarAngle(board);
    const float radius = glm::length(here);

    if (_isRunningIn) {
        if (radius < glm::length(board) - 3) _isRunningIn = false;  // Passed it by.
        return Normalized(board * 0.9f - here);
    }
    if (radius < InnerEdge) return Normalized(Polar(OuterRing + 1, GapTowards(here, board)) - here);
    const float left = AngleGap(PolarAngle(here), boardAngle);
    if (std::abs(left) < 0.06f) {
        _isRunningIn = true;
        return Normalized(board * 0.9f - here);
    }
    const float step = std::clamp(left, -0.35f, 0.35f);
    return Normalized(Polar(OuterRing, PolarAngle(here) + step) - here);
}

Vec3 DunkPlayer::FlyingWay(Vec3 position, Vec3 velocity, Vec3 rim) const {
    // The moment at which the middle of the ball comes down to the height of the rim.
    const float rimHeight = rim.y + 1.1f;
    const float drop = position.y - rimHeight;
    const float root = velocity.y * velocity.y + 2 * Gravity * drop;
    const float seconds = root > 0 ? std::max(0.0f, (velocity.y + std::sqrt(root)) / Gravity) : 0.0f;
    const Vec3 target = Flat(rim);
    const Vec3 from = Flat(position);

    Vec3 bestWay(0);
    float bestScore = std::numeric_limits<float>::max();
    for (int option = -1; option < 24; ++option) {
        const Vec3 way = option < 0 ? Vec3(0) : Polar(1, static_cast<float>(option) * std::numbers::pi_v<float> / 12);
        const float miss = glm::length(from + Drift(velocity, way, seconds) - target);
        const float score = _missesOnPurpose ? -miss : miss;
        if (score < bestScore) bestScore = score, bestWay = way;
    }
    return bestWay;
}

void DunkPlayer::Steer(Finger& finger, Vec3 way, float courtHeading) {
    if (SquaredLength(way) < 1e-6f) return finger.Hold(false);
    if (!finger.IsDown()) return finger.Press(Anchor);
    const Vec3 onScreen = AngleAxis(-courtHeading, Axis::Up) * way;
    const Vec2 push = Vec2(onScreen.x, onScreen.z) * Push / Screen::Size();
    finger.Move(Anchor + push);
}

}  // namespace Dunk
