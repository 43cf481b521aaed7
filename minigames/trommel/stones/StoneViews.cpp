/*
 * Shows a stone's wear and its end. SetCondition lets falling values through to ConditionChanged,
 * where one view sheds hull pieces and another rescales its hull; at 0 both burst their core
 * through BurstCore. The pieces are gathered in AfterAwake, which must come before the first
 * change of condition. Separately, a broken core scatters its own bodies when it starts.
 */
#include "minigames/trommel/stones/StoneViews.h"

#include "app/wiring/DependancyContainer.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/trommel/drum/CameraController.h"

namespace TrommelGame {

void StoneView::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime&) {
    container = dynamic_cast<DependancyContainer*>(&dependencies);
}

void StoneView::SetCondition(float percent) {
    // An equal or higher value is ignored, so the burst at 0 is not set off again by further hits.
    if (percent >= curCondition) return;
    // Stored before the call because the debris view evaluates its curve at curCondition.
    curCondition = percent;
    ConditionChanged(percent);
}

void StoneView::DestroyDelay(Ref<SceneObject> object, float time) {
    // The engine's own timer, so that a piece goes also when its stone has gone before it. Pieces and effects carry
    // nothing that the container would have to let go of.
    if (object) ::Destroy(object, time);
}

void StoneView::BurstCore(std::vector<Ref<SceneObject>>& pieces, float force) {
    const Vec3 centre = Object().Position();
    for (const Ref<SceneObject>& piece : pieces) {
        if (!piece) continue;
        piece->SetActive(true);
        // Freed from its parent so that the piece outlives the stone. The loop walks a stored
        // list, which detaching doesn't alter.
        piece->SetParent(nullptr);
        if (const Ref<PhysicsBody> body = piece->GetComponent<PhysicsBody>())
            body->AddExplosionForce(force, centre, 1, ForceMode::Impulse);
        DestroyDelay(piece, Random::Range(0.f, 2.f));
    }
    // Leaves nothing for a second burst to throw.
    pieces.clear();
}

void StoneDebrisView::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime& lifetime) {
    StoneView::DependencyInitialize(dependencies, lifetime);
    // A camera controller assigned beforehand is kept.
    if (!camCtrl) camCtrl = dependencies.GetService<CameraController>();
}

void StoneDebrisView::AfterAwake() {
    hullDebris = hullRoot ? hullRoot->Children() : std::vector<Ref<SceneObject>>{};
    // Remembers the full count, since hullDebris shrinks while the share to keep is reckoned from
    // the whole.
    hullDebrisTotal = static_cast<int>(hullDebris.size());
    deathDebris = deathDebrisRoot ? deathDebrisRoot->Children() : std::vector<Ref<SceneObject>>{};
    deathDebrisTotal = static_cast<int>(deathDebris.size());
}

void StoneDebrisView::ConditionChanged(float percent) {
    const float wear = Clamp01(solidityOverTime.Evaluate(curCondition));
    // The curve gives the share lost. With 10 pieces and a wear of 0.25, 7.5 rounds up to 8, so 2
    // come off a full hull. Rounding up holds the last piece until wear reaches 1. If the curve
    // falls back, the count below is negative and nothing is detached.
    const int keep = CeilToInt((1 - wear) * static_cast<float>(hullDebrisTotal));
    for (int i = static_cast<int>(hullDebris.size()) - keep; i > 0; --i) DetachHullPiece();
    if (percent > 0) return;
    BurstCore(deathDebris, coreExplosionForce);
    if (lifeTimeParticles) {
        // Detached so that the particles can fade for 5 seconds after the stone is gone.
        lifeTimeParticles->SetParent(nullptr);
        DestroyDelay(lifeTimeParticles, 5);
    }
    if (deathParticleTemplate && deathDebrisRoot && container) {
        SceneObject& burst =
            container->Instantiate(*deathParticleTemplate, nullptr, deathDebrisRoot->Position(), NoRotation);
        DestroyDelay(burst, 5);
    }
    if (shakeOnDeath) Shake(deathCamShakeDist, deathCamShakeTime);
}

// Needs a non-empty hullDebris, which the loop in ConditionChanged ensures by never asking for
// more pieces than are left.
void StoneDebrisView::DetachHullPiece() {
    const size_t index = static_cast<size_t>(Random::Range(0, static_cast<int>(hullDebris.size())));
    // Copied, not referenced, because the erase below shifts the list. A piece already gone still
    // counts as shed.
    const Ref<SceneObject> piece = hullDebris[index];
    hullDebris.erase(hullDebris.begin() + static_cast<std::ptrdiff_t>(index));
    if (!piece) return;
    piece->SetParent(nullptr);
    auto& body = piece->GetOrAddComponent<PhysicsBody>();
    const Vec3 away = Random::OnUnitSphere();
    // The absolute value of y keeps pieces from being thrown downwards.
    body.velocity = Vec3(away.x, std::abs(away.y), away.z) * destructionForce;
    body.AddTorque(Vec3(Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f)) *
                   destructionTorque);
    DestroyDelay(piece, 1);
    if (shakeOnDebris) Shake(debrisCamShakeDist, debrisCamShakeTime);
    if (debrisParticleTemplate && container) {
        SceneObject& puff = container->Instantiate(*debrisParticleTemplate, nullptr, piece->Position(), NoRotation);
        DestroyDelay(puff, 5);
    }
}

void StoneDebrisView::Shake(float dist, float time) const {
    if (camCtrl) camCtrl->Shake(dist, time);
}

void StoneScalableView::AfterAwake() {
    if (hullRoot && hullRoot->ChildCount() > 0) {
        transformToScale = hullRoot->Child(0);
        initialScale = transformToScale->LocalScale().x;
        // deltaScale is a factor, not a difference: 0.5 on an initial scale of 2 gives a target of
        // 1.
        targetScale = initialScale * deltaScale;
    }
    deathDebris = deathDebrisRoot ? deathDebrisRoot->Children() : std::vector<Ref<SceneObject>>{};
    deathDebrisTotal = static_cast<int>(deathDebris.size());
}

void StoneScalableView::ConditionChanged(float percent) {
    curCondition = percent;
    // Reckoned from the initial scale each time, so changes don't add up: from 1 to 0.4, a curve
    // value of 0.5 gives 0.7.
    const float scale = Lerp(initialScale, targetScale, Clamp01(solidityOverTime.Evaluate(percent)));
    // Sets one scale for all axes, taken from x, so an uneven hull would lose its proportions.
    if (transformToScale) transformToScale->SetLocalScale(scale);
    if (percent <= 0) BurstCore(deathDebris, coreExplosionForce);
}

void StoneBreakedCore::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime&) {
    container = dynamic_cast<DependancyContainer*>(&dependencies);
}

// Gathers the bodies ahead of OnStart, which throws them.
void StoneBreakedCore::OnCreate() { rigidBodies = Object().GetComponentsInChildren<PhysicsBody>(); }

void StoneBreakedCore::OnStart() {
    for (const Ref<PhysicsBody>& body : rigidBodies) {
        if (!body) continue;
        // The impulse has the same strength for all bodies, so lighter pieces fly off faster.
        body->AddForce(Normalized(Vec3(Random::Value(), Random::Value(), Random::Value())) * force, ForceMode::Impulse);
        ::Destroy(body->Object(), Random::Range(0.f, lifeTime));
    }
}

}  // namespace TrommelGame
