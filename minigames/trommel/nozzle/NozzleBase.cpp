/*
 * Turns the player's nozzle, creates its jets and computes the bent tail that streams follow. The
 * nozzle is steered either by held buttons, whose turning speed OnFrame smooths, or by a fraction
 * that maps straight to a point on an arc. OnCreate has to gather the spawn points before OnStart
 * places jets at them. Jets learn of the current nozzle through the game manager, and its centre
 * and arm length then shape the tail, which is moved once a frame and queried by length.
 */
#include "minigames/trommel/nozzle/NozzleBase.h"

#include "app/wiring/DependancyContainer.h"
#include "engine/animation/SmoothDamp.h"
#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/nozzle/JetParticleBased.h"

namespace TrommelGame {

void NozzleBase::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime&) {
    container = dynamic_cast<DependancyContainer*>(&dependencies);
}

void NozzleBase::OnCreate() {
    // PosPercent works from this copy, so changing controlRange after creation does not alter the
    // arc.
    controlArcDegRange = controlRange;
    jetSpawnPoints = jetsRoot ? jetsRoot->Children() : std::vector<Ref<SceneObject>>{};
}

float NozzleBase::ControlRadius() const {
    if (!jetsRoot) return 0;
    const Vec3 arm = jetsRoot->Position() - Object().Position();
    // Depth is left out: an arm offset of (3, 4, 10) gives a radius of 5.
    return glm::length(Vec2(arm.x, arm.y));
}

bool NozzleBase::JetEnabled() const {
    // Empty references count as enabled, and one disabled jet is enough for false.
    return std::ranges::all_of(jetsList, [](const Ref<JetBase>& jet) { return !jet || jet->Enabled(); });
}

void NozzleBase::SetJetEnabled(bool enabled) {
    for (const Ref<JetBase>& jet : jetsList) {
        if (jet) jet->SetEnabled(enabled);
    }
}

float NozzleBase::JetsDamage() const {
    float damage = 220;
    for (const Ref<JetBase>& jet : jetsList) {
        // With several particle jets the last one in the list decides. SetJetsDamage gives them
        // all one value, which keeps the answer unambiguous.
        if (const Ref<JetParticleBased> stream = jet.As<JetParticleBased>()) damage = stream->damagePerSecond;
    }
    return damage;
}

void NozzleBase::SetJetsDamage(float damage) {
    for (const Ref<JetBase>& jet : jetsList) {
        if (const Ref<JetParticleBased> stream = jet.As<JetParticleBased>()) stream->damagePerSecond = damage;
    }
}

void NozzleBase::MoveLeft() {
    moveTargetSpeed = moveMaxSpeed;
    OnTouchMove(false);
}

void NozzleBase::MoveRight() {
    moveTargetSpeed = moveMaxSpeed;
    OnTouchMove(true);
}

void NozzleBase::MoveEnd() {
    // Speed drops at once instead of easing down, and the smoothing's own velocity is cleared with
    // it, so the next press builds up from the minimum without leftover momentum.
    smoothedMoveSpeed = moveTargetSpeed = moveMinSpeed;
    moveAccel = 0;
}

void NozzleBase::OnTouchMove(bool rightDir) {
    const float speed = blocked ? blockedRoatedSpeed : rotatedSpeed;
    // Degrees for this frame: a rotatedSpeed of 10, a smoothed speed of 25 and a frame of 0.02 s
    // give 5. A blocked nozzle at 0.1 turns only 0.05.
    const float angle = (rightDir ? 1.f : -1.f) * speed * Time::Delta() * smoothedMoveSpeed;
    SceneObject& nozzle = Object();
    nozzle.RotateAround(nozzle.Position(), Axis::Forward, angle);
    Vec3 euler = nozzle.EulerAngles();
    // The limits are signed, so angles above 180 become negative first. Otherwise 350, meant as
    // -10, would be clamped to 120.
    if (euler.z > 180) euler.z -= 360;
    const Vec2 limits = blocked ? blockedLimits : rotatedLimits;
    euler.z = std::clamp(euler.z, limits.x, limits.y);
    nozzle.SetEulerAngles(euler);
}

void NozzleBase::OnFrame() {
    smoothedMoveSpeed = SmoothDamp(smoothedMoveSpeed, moveTargetSpeed, moveAccel, moveSmoothTime, Time::Delta());
}

// The fraction is stored as given, even outside 0..1; only the resulting direction is held to the
// arc. Being class-wide, it is shared with other nozzles.
void NozzleBase::PosPercent(float percent) {
    *posPercent = percent;
    const Vec3 forward = Object().Forward();
    const Vec3 a = AngleAxis(-controlArcDegRange / 2, forward) * controlDefaultPosDir;
    const Vec3 b = AngleAxis(controlArcDegRange / 2, forward) * controlDefaultPosDir;
    // Slerp of directions, which may be more than half a turn apart in all.
    const auto turn = [forward](Vec3 from, Vec3 to, float t) {
        return AngleAxis(SignedAngle(from, to, forward) * Clamp01(t), forward) * from;
    };
    // The arc is turned in two halves that meet at the default direction, since a signed angle
    // across all 270 degrees would take the short way round. For 0.75 the second half is at 0.5,
    // which is 67.5 degrees past the default.
    const Vec3 direction =
        percent >= 0.5f ? turn(controlDefaultPosDir, b, 2 * percent - 1) : turn(a, controlDefaultPosDir, 2 * percent);
    RotateDir(direction);
}

void NozzleBase::RotateDir(Vec3 dir) { Object().SetRotation(LookRotation(Axis::Forward, -dir)); }

void NozzleBase::CreateJets() {
    for (const Ref<SceneObject>& point : jetSpawnPoints) {
        if (!point || !jetTemplate) continue;
        SceneObject& copy = Instantiate(*jetTemplate, point->Position(), NoRotation, Object());
        const Ref<JetBase> jet = copy.GetComponent<JetBase>();
        // A copy without a jet component stays in the scene but is never switched or counted. The
        // list is only appended to, so a second call would add a second set of jets.
        if (!jet) continue;
        jet->SetEnabled(true);
        jetsList.push_back(jet);
    }
}

SceneObject& NozzleBase::Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                     const Ref<SceneObject>& parent) {
    SceneObject& copy = container ? container->Instantiate(original) : ::Instantiate(original);
    // Parenting comes first, so the position and rotation set afterwards replace whatever pose the
    // copy arrived with.
    copy.SetParent(parent, Keep::WorldPose);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    return copy;
}

void JetBase::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime&) {
    container = dynamic_cast<DependancyContainer*>(&dependencies);
    gameManager = dependencies.GetService<TrommelGame::GameManager>();
    // The callback holds a bare pointer to this jet, so the subscription is tied to the jet's own
    // object and must not outlive it.
    if (gameManager)
        gameManager->Nozzle()
            .Subscribe([this](const Ref<NozzleBase>& nozzle) { OnNozzleChanged(nozzle); })
            .AddTo(Object());
}

void JetTail::Allocate(int pointCount, float length, float speed) {
    points.assign(static_cast<size_t>(pointCount), Vec3(0));
    velocitys.assign(static_cast<size_t>(pointCount), Vec3(0));
    // 40 points over 40 units give steps of 1, and a speed of 20 then gives a smoothing time of
    // 0.05 s. The point count and speed must be above zero, as both are divisors.
    stepLen = length / static_cast<float>(pointCount);
    smoothTime = stepLen / speed;
}

void JetTail::Move(Vec3 jetPosition, Vec3 trommelCenter, float nozzleWorkingRadius, float deltaTime) {
    if (points.empty()) return;
    points[0] = jetPosition;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1] - trommelCenter;
        const Vec2 r = Normalized(Vec2(from.x, from.y));
        // The previous point has already moved this frame, and its direction from the centre is
        // scaled to the radius: an offset of (3, 4) at radius 10 aims at (6, 8). Depth depends
        // only on the index, so with steps of 1 the second point aims at 2.
        const Vec3 target(trommelCenter.x + r.x * nozzleWorkingRadius, trommelCenter.y + r.y * nozzleWorkingRadius,
                          stepLen * static_cast<float>(i + 1));
        // Stood still, the smoothing would not move at all.
        points[i] = deltaTime > 0 ? SmoothDamp(points[i], target, velocitys[i], smoothTime, deltaTime) : points[i];
    }
}

bool JetTail::GetPosByLen(float len, SplineData& data) const {
    const int c = TruncateToInt(len / stepLen);
    // A segment needs a point after it, so 40 points cover lengths below 39 steps. On failure the
    // caller's data stays as it was.
    if (c < 0 || c >= static_cast<int>(points.size()) - 1) return false;
    const Vec3 from = points[static_cast<size_t>(c)], to = points[static_cast<size_t>(c) + 1];
    // With steps of 1, a length of 2.5 lies halfway between points 2 and 3.
    data.pos = glm::mix(from, to, std::fmod(len, stepLen) / stepLen);
    data.dir = Normalized(to - from);
    return true;
}

}  // namespace TrommelGame
