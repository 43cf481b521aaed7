#include "tools/drive/players/TargetHitPlayer.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/target_hit/GameModel.h"
#include "minigames/target_hit/TargetHitMinigameInstance.h"
#include "minigames/target_hit/ThrowController.h"
#include "minigames/target_hit/ThrowObjectController.h"
#include "tools/drive/Finger.h"

namespace TargetHit {

namespace {
/// Screen fractions a frame, about as fast as a thumb.
constexpr float MaxStep = 0.04f;
/// The finger starts again from the middle when it gets this near an edge.
constexpr float EdgeRoom = 0.08f;
/// A knife this near the target's middle lands in the bullseye.
constexpr float CloseEnough = 0.25f;
/// Far enough from a knife for it to miss every ring.
constexpr float DodgeDistance = 3.6f;

/// When a knife coming down passes the height `y`, and where along x.
std::optional<std::pair<float, float>> Crossing(const ThrowObjectController& knife, float y) {
    if (!knife.Rb || knife.Rb->isKinematic) return {};
    const Vec3 at = knife.Object().Position(), v = knife.Rb->velocity;
    const float g = -Physics::Gravity().y;
    // y + v t - g t^2 / 2 = target: the later root is the way down.
    const float a = -g / 2, b = v.y, c = at.y - y;
    const float discriminant = b * b - 4 * a * c;
    if (g <= 0 || discriminant < 0) return {};
    const float t = (-b - std::sqrt(discriminant)) / (2 * a);
    if (t < 0) return {};
    return std::pair{t, at.x + v.x * t};
}
}  // namespace

std::optional<float> TargetHitPlayer::NextLandingX() {
    const Ref<ThrowController> thrower = FindComponent<ThrowController>();
    const Ref<GameModel> model = GameModel::Instance();
    if (!thrower || !model || !model->Target()) return {};
    const float y = model->Target()->Position().y;
    std::optional<std::pair<float, float>> soonest;
    for (const Ref<ThrowObjectController>& knife : thrower->ThrowedList()) {
        if (!knife || knife->isTrigerred || knife->isKilled) continue;
        const auto crossing = Crossing(*knife, y);
        if (crossing && (!soonest || crossing->first < soonest->first)) soonest = crossing;
    }
    if (!soonest) return {};
    return soonest->second;
}

void TargetHitPlayer::Play(Finger& finger) {
    const Ref<TargetHitMinigameInstance> game = FindComponent<TargetHitMinigameInstance>();
    const Ref<GameModel> model = GameModel::Instance();
    if (!game || game->MinigameState().Value() != MinigameStates::Active || !model || !model->Target()) {
        if (finger.IsDown()) finger.Release();
        return;
    }
    const float x = model->Target()->Position().x;
    float wanted = x;
    if (const std::optional<float> landing = NextLandingX()) {
        if (!_dodge) {
            wanted = *landing;
        } else if (std::abs(*landing - x) < DodgeDistance) {
            // To the side with more room.
            const float left = *landing - DodgeDistance - 0.5f, right = *landing + DodgeDistance + 0.5f;
            wanted = left >= model->MinTargetPos() && (right > model->MaxTargetPos() || x < *landing) ? left : right;
        }
    }
    wanted = std::clamp(wanted, model->MinTargetPos(), model->MaxTargetPos());
    if (std::abs(wanted - x) < CloseEnough) return;

    if (!finger.IsDown()) return finger.Press({0.5f, 0.3f});
    const float step = std::clamp((wanted - x) / (model->RailLength() * model->BaseVelocity()), -MaxStep, MaxStep);
    const float next = finger.Position().x + step;
    if (next < EdgeRoom || next > 1 - EdgeRoom) return finger.Release();
    finger.Move({next, finger.Position().y});
}

}  // namespace TargetHit
