/// Emits, moves and draws the many small pieces of an effect.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Transient.h"
#include "engine/graphics/Renderer.h"
#include "engine/particles/ParticleSettings.h"

/// In the world when the system's settings say so, else in the space of its object.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Vec3 rotation{0};  ///< Euler degrees. Flat looks use only z.
    Vec3 spin{0};
    float size = 1;
    Color32 startColor;
    float startLifetime = 1;
    float remainingLifetime = 1;
};

/// Play, Stop, Clear, Simulate and IsEffectAlive also reach the systems on active objects below this one.
/// Deactivating the object removes the particles. Under a canvas it is drawn with the UI, and `sortingOrder` places it
/// among the canvases.
class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;
    bool emissionEnabled = true;  ///< While false the system plays on, but nothing is born.

    /// Starts a round of emission, unless the system loops and is playing already. Living particles stay.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Clear();
    /// Skips ahead as if it had played for that long.
    void Simulate(float seconds);

    /// Between Play and Stop, or the end of a system that does not loop.
    bool IsPlaying() const { return _isPlaying; }
    /// Playing, or with particles left.
    bool IsEffectAlive() const;

    /// The living particles, to read and change in place until the system's next step.
    std::span<Particle> Particles() { return *_particles; }
    int ParticleCount() const { return static_cast<int>(_particles->size()); }

    Bounds WorldBounds() const override;
    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& camera) const override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Surface DefaultSurface() const override;
    void Draw(DrawQueue& queue, const Surface& surface) override;

private:
    std::vector<Ref<ParticleSystem>> WithChildren() const;
    void Begin();
    void Step(float seconds);
    void Emit(float seconds);
    void Spawn(float age, Vec3 origin);
    void Age(Particle& particle, float seconds, Vec3 gravity) const;
    Vec3 Gravity() const;
    float WorldUnit() const;

    Transient<std::vector<Particle>> _particles;
    Subscription _frames;
    bool _isPlaying = false;
    bool _isBurstDue = false;
    float _roundTime = 0;  ///< Below zero during the delay.
    float _owed = 0;       ///< The fraction of a particle that the rate has yet to emit.
    Vec3 _lastOrigin{0};
};

/// A child of `parent` with a system of these settings.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings, Vec3 localPosition = {});
