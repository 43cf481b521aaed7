/*
 * Runs a stream that wears down the first stone it meets. Each late frame moves the bent tail and
 * lays the particles along it. Each physics step with the jet on casts rays along the same tail,
 * cuts the stream at a stone and then lets it grow again. The cut depth links the two: particles
 * short of it follow the tail, and those beyond it fade.
 */
#include "minigames/trommel/nozzle/JetParticleBased.h"

#include "app/ScenePhysicsSettings.h"
#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/trommel/stones/StoneBase.h"

namespace TrommelGame {

void JetParticleBased::OnCreate() {
    const int layer = ScenePhysicsSettings::NameToLayer(MinigameManager::MinigameName_TrommelGame_Key, "Stone");
    // The mask has 32 bits, so the layer index is wrapped to fit: 37 would select bit 5.
    stonesLayerMask = Physics::MaskOf(layer % 32);
    _tail->Allocate(pointCount, lenght, speed);
    if (const Ref<Camera> camera = Camera::Main()) screenUp = camera->ViewportToWorldPoint({0, 1, 0});
}

void JetParticleBased::OnNozzleChanged(const Ref<NozzleBase>& nozzle) {
    if (!nozzle) return;
    trommelCenter = nozzle->Object().Position();
    nozzleWorkingRadius = nozzle->ControlRadius();
}

void JetParticleBased::OnJetEnabled(bool state) {
    // Only emission stops here. Particles already in flight are still moved by OnLateFrame until
    // they run out.
    if (jetParticleSystem) jetParticleSystem->emissionEnabled = state;
}

void JetParticleBased::OnLateFrame() {
    _tail->Move(Object().Position(), trommelCenter, nozzleWorkingRadius, Time::Delta());
    MoveParticles();
}

void JetParticleBased::OnPhysicsStep() {
    if (!jetEnabled) return;
    FireRay();
    // Growth follows the rays, so the stored depth can stand one step past the last hit. At speed
    // 65 and a step of 0.02 s that is 1.3 units.
    tailCutPosZ += speed * Time::PhysicsStep();
}

void JetParticleBased::FireRay() {
    const std::vector<Vec3>& points = _tail->points;
    if (points.size() < 2) return;
    const Vec3 jet = Object().Position();
    float cut = lenght;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 p0 = points[i], p1 = points[i + 1];
        // Segments whose far end the water has not yet passed are skipped, so a stone takes no
        // damage before the stream has grown to it.
        if ((p1 - jet).z >= tailCutPosZ) continue;
        const Vec3 d = Normalized(p1 - p0);
        const float length = glm::length(p1 - p0);
        const Vec3 c = Normalized(Vec3(trommelCenter.x, trommelCenter.y, p1.z) - p1);
        // Perpendicular to both the segment and the direction to the drum's axis, so the two rays
        // run along the stream's sides. At width 1 each lies 0.5 from the middle.
        const Vec3 s = Normalized(glm::cross(d, c));
        bool hit = false;
        // The first ray to find a stone ends the search, so a step damages one stone once, even if
        // both sides would touch it.
        for (const float sign : {1.f, -1.f}) {
            const auto found = Physics::Raycast(p0 + s * sign * width * 0.5f, d, length, stonesLayerMask);
            if (!found) continue;
            const Ref<StoneBase> stone = found->collider->Object().GetComponentInParent<StoneBase>();
            if (!stone) continue;
            AffectDamage(*stone, p0 + d * length);
            cut = (found->point - jet).z;
            hit = true;
            break;
        }
        if (hit) break;
    }
    // Without a hit, cut is the full length and caps the growth: 40.8 falls back to 40. With a
    // hit, the stream only ever gets shorter here.
    tailCutPosZ = std::min(tailCutPosZ, cut);
}

void JetParticleBased::AffectDamage(StoneBase& stone, Vec3 contact) {
    const Vec3 direction = Normalized(stone.Object().Position() - contact);
    stone.DropAffection(direction, sideInfluenceForce, backInfluenceForce);
    // Damage is given per second and applied per physics step: 150 at a step of 0.02 s takes 3.
    stone.Destruction(damagePerSecond * Time::PhysicsStep(), true);
}

void JetParticleBased::InitializeIfNeeded() {
    if (!jetParticleSystem) jetParticleSystem = GetComponent<ParticleSystem>();
}

void JetParticleBased::MoveParticles() {
    InitializeIfNeeded();
    if (!jetParticleSystem) return;
    const float startSpeed = jetParticleSystem->settings.speed.max;
    for (Particle& particle : jetParticleSystem->Particles()) {
        // Distance is age times start speed, which assumes a constant speed. A particle 0.5 s old
        // at speed 20 has walked 10 units.
        const float walked = (particle.startLifetime - particle.remainingLifetime) * startSpeed;
        particlePathWalked = walked;
        if (walked < tailCutPosZ) {
            _tail->GetPosByLen(walked, splineData);
            // The tail bends only x and y; depth stays as the particle system moved it.
            particle.position = Vec3(splineData.pos.x, splineData.pos.y, particle.position.z);
            // screenUp is a point in the world, not a direction, so each particle's up vector
            // points away from it across the drum.
            const Vec3 away = particle.position - screenUp;
            const Vec3 up = Normalized(Vec3(away.x, away.y, 0));
            particle.rotation = EulerAngles(LookRotation(splineData.dir, up));
        } else {
            // Past the cut the water fades by a quarter each frame.
            particle.startColor.a = static_cast<std::uint8_t>(static_cast<float>(particle.startColor.a) * 0.75f);
        }
    }
}

}  // namespace TrommelGame
