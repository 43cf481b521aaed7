/// The jet that washes: a stream of particles along a tail that trails its turning nozzle, cut short by the first
/// stone.
#pragma once

#include "minigames/trommel/nozzle/NozzleBase.h"

class ParticleSystem;
struct Particle;

namespace TrommelGame {

/// The stream grows at `speed` from the jet, and a stone that it meets wears down and stops it there.
class JetParticleBased : public JetBase {
public:
    int pointCount = 40;
    float lenght = 40;  ///< World units of depth, and the longest stream.
    float speed = 65;   ///< Units a second at which a cut stream grows back.
    float width = 1;    ///< Between the two rays that test for stones.
    float damagePerSecond = 150;
    float sideInfluenceForce = 0;
    float backInfluenceForce = 0;
    Ref<ParticleSystem> jetParticleSystem;

    float Damage() const { return damagePerSecond; }
    const std::vector<Vec3>& Points() const { return _tail->points; }
    /// Depth from the jet at which the stream ends now.
    float TailCutPosZ() const { return tailCutPosZ; }

    void OnCreate() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

protected:
    void OnJetEnabled(bool state) override;
    void OnNozzleChanged(const Ref<NozzleBase>& nozzle) override;

private:
    void FireRay();
    void AffectDamage(StoneBase& stone, Vec3 contact);
    void MoveParticles();
    void InitializeIfNeeded();

    Vec3 trommelCenter{0};
    Vec3 screenUp{0};
    float nozzleWorkingRadius = 0;
    float tailCutPosZ = 0;
    uint32_t stonesLayerMask = 0;
    float particlePathWalked = 0;
    Transient<JetTail> _tail;
    JetTail::SplineData splineData;
};

}  // namespace TrommelGame
