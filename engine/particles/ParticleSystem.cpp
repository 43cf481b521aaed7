/*
 * Runs particles from birth to drawing. OnEnable registers a frame callback that calls Step, which
 * ages the living particles and then lets Emit add new ones; Spawn ages each newcomer by its own
 * share of the step. Play, Stop, Clear, Simulate and IsEffectAlive cover the whole group that
 * WithChildren returns. Particles are stored in the object's space, or in the world's with
 * `worldSpace`, and Spawn, Gravity, WorldBounds and Draw must agree on which.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/animation/AnimatePhase.h"
#include "engine/core/Random.h"
#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/View.h"
#include "engine/particles/ParticlePainter.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float LongestSimulatedStep = 1.0f / 30;

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : WithChildren()) {
        // A running loop carries on undisturbed, while a one-shot system starts its round again,
        // burst included. Living particles stay either way.
        if (!system->_isPlaying || !system->settings.loop) system->Begin();
    }
}

void ParticleSystem::Stop() {
    // Only emission ends; Step goes on ageing the particles that are left.
    for (const auto& system : WithChildren()) system->_isPlaying = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : WithChildren()) system->_particles->clear();
}

void ParticleSystem::Simulate(float seconds) {
    // Cuts the time into equal steps of at most a thirtieth of a second: 0.25 seconds become 8
    // steps of 0.03125. For 0 seconds there are no steps, and the division below is not reached.
    const int steps = CeilToInt(seconds / LongestSimulatedStep);
    for (const auto& system : WithChildren()) {
        if (!system->_isPlaying) system->Begin();
        for (int step = 0; step < steps; ++step) system->Step(seconds / static_cast<float>(steps));
    }
}

bool ParticleSystem::IsEffectAlive() const {
    return std::ranges::any_of(WithChildren(),
                               [](const auto& system) { return system->_isPlaying || system->ParticleCount() > 0; });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    _lastOrigin = Object().Position();
    if (settings.playOnEnable) Begin();
    // Registered even when the system does not start by itself, so that a later Play only has to
    // set the state. The clock is read anew on each call.
    _frames = EveryAnimatePhase(*this, [this] { Step(Time::Delta(settings.clock)); });
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // The callback captures `this` and must not run on after the component is disabled.
    _frames.Dispose();
    _isPlaying = false;
    _particles->clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::WithChildren() const {
    return Object().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Begin() {
    _isPlaying = true;
    _isBurstDue = true;
    // A delay makes the round start below zero: with 0.5 it begins at -0.5, and Emit holds back
    // until the time is positive.
    _roundTime = -settings.delay;
    _owed = 0;
    // Otherwise the first births would be strewn along a path covered before the start.
    _lastOrigin = Object().Position();
}

void ParticleSystem::Step(float seconds) {
    // A clock that stands still changes nothing, and Emit divides by this value.
    if (seconds <= 0) return;

    if (!_particles->empty()) {
        const Vec3 gravity = Gravity();
        for (Particle& particle : *_particles) Age(particle, seconds, gravity);
        std::erase_if(*_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    }
    if (_isPlaying) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    const Vec3 origin = Object().Position();
    // Updated even during the delay, so the first emission does not reach back to an old position.
    const Vec3 lastOrigin = std::exchange(_lastOrigin, origin);
    _roundTime += seconds;
    if (_roundTime <= 0) return;

    if (std::exchange(_isBurstDue, false)) {
        for (int born = 0; born < settings.burst; ++born) Spawn(0, origin);
    }
    // Births are spread over the frame, so that a fast stream or a fast emitter leaves no clumps.
    for (_owed += settings.rate * std::min(seconds, _roundTime); _owed >= 1; --_owed) {
        // `_owed` counts births due and carries the fraction over. At a rate of 10, a step of 0.25
        // seconds from nothing owed gives births aged 0.15 and 0.05 and leaves 0.5. The older one
        // is also placed further back towards the last origin. After a delay only the time past it
        // counts.
        const float age = (_owed - 1) / settings.rate;
        Spawn(age, Lerp(origin, lastOrigin, age / seconds));
    }

    if (_roundTime >= settings.duration) {
        // Wrapped instead of set to 0, so that time beyond the end counts towards the next round.
        // The delay is not repeated.
        _roundTime = WrapTime(_roundTime, settings.duration, WrapMode::Loop);
        // A loop gets its next burst in the following step; a one-shot system stops here.
        _isPlaying = _isBurstDue = settings.loop;
    }
}

void ParticleSystem::Spawn(float age, Vec3 origin) {
    // A birth refused here is lost, not postponed, since Emit has already counted it.
    if (!emissionEnabled || ParticleCount() >= settings.maxParticles) return;

    const EmitterShape::Birth birth = settings.shape.Draw();
    Particle particle{.position = birth.position, .velocity = birth.direction * settings.speed.Draw()};
    particle.size = settings.size.Draw();
    particle.startLifetime = particle.remainingLifetime = settings.lifetime.Draw();
    if (!settings.colors.empty()) particle.startColor = Random::Pick(settings.colors);
    if (const float spin = settings.spin.Draw(); spin != 0) {
        particle.rotation = Random::OnUnitSphere() * 360.0f;
        // The third part is exactly the drawn spin, so shapes that face the view and only roll
        // turn at that rate; the other two vary and make the rest tumble.
        particle.spin = Vec3(Random::InsideUnitCircle(), 1) * spin;
    }

    if (settings.worldSpace) {
        const glm::mat3 toWorld(Object().LocalToWorld());
        // The 3x3 matrix carries rotation and scale but no position. `origin` supplies that, and
        // may lie between two frames.
        particle.position = origin + toWorld * particle.position;
        particle.velocity = toWorld * particle.velocity;
    }
    Age(particle, age, Gravity());
    // A particle whose lifetime is shorter than its age at birth never enters the list.
    if (particle.remainingLifetime > 0) _particles->push_back(particle);
}

void ParticleSystem::Age(Particle& particle, float seconds, Vec3 gravity) const {
    particle.remainingLifetime -= seconds;
    // Dividing, rather than subtracting a share, keeps strong drag from reversing the motion: a
    // drag of 2 over 0.5 seconds halves the speed. The new velocity then moves the particle.
    particle.velocity = (particle.velocity + gravity * seconds) / (1 + settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

Vec3 ParticleSystem::Gravity() const {
    const Vec3 pull = -Axis::Up * settings.gravity;
    // In the object's space the pull is turned against the object's rotation, so that particles
    // still fall downwards in the world. In world space it is scaled instead: 9 at a scale of 2
    // becomes 18.
    return settings.worldSpace ? pull * WorldUnit() : Object().InverseTransformDirection(pull);
}

// The x scale stands for all three axes, and a mirrored object still gives a positive size.
float ParticleSystem::WorldUnit() const { return std::abs(Object().WorldScale().x); }

Bounds ParticleSystem::WorldBounds() const {
    Bounds centers;
    float largest = 0;
    for (const Particle& particle : *_particles) {
        centers.Include(particle.position);
        largest = std::max(largest, ParticlePainter::SizeOf(particle, settings));
    }
    // Without particles the bounds shrink to the object's position.
    if (centers.IsEmpty()) return Bounds::FromCenter(Object().Position(), Vec3(0));

    if (!settings.worldSpace) centers = centers.Transformed(Object().LocalToWorld());
    // Centres alone would cut off the shapes at the edge. A largest size of 0.2 with a stretch of
    // 4 and a unit of 1 adds 0.8 to each dimension, 0.4 on either side. The stretch counts for
    // every look, and never as less than 1.
    return Bounds::FromCenter(centers.Center(),
                              centers.Size() + largest * std::max(1.0f, settings.stretch) * WorldUnit());
}

bool ParticleSystem::IsOverlay() const {
    const Canvas* canvas = Canvas::Above(Object());
    return canvas && canvas->Mode() == Canvas::RenderMode::Overlay;
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const {
    if (_particles->empty()) return false;
    const Canvas* canvas = Canvas::Above(Object());
    // Under a canvas the root canvas decides, not the particle bounds.
    return canvas ? canvas->Root().IsSeenBy(camera) : Renderer::IsSeenBy(camera);
}

Surface ParticleSystem::DefaultSurface() const {
    return {.blend = settings.additive ? Blend::Additive : Blend::Alpha, .lit = false, .doubleSided = true};
}

void ParticleSystem::Draw(DrawQueue& queue, const Surface& surface) {
    const Canvas* canvas = Canvas::Above(Object());
    const bool isInWorld = !canvas || canvas->Mode() == Canvas::RenderMode::World;

    // The whole system is sorted as one item, by the depth of its object and not of single
    // particles.
    TriangleList& list = queue.Add({sortingLayer, sortingOrder, queue.GetView().DepthOf(Object().Position())});
    list.SetStyle({.texture = surface.texture,
                   .blend = settings.additive || surface.blend == Blend::Additive ? Blend::Additive : Blend::Alpha,
                   .depthTest = isInWorld && surface.depthTest,
                   .fog = isInWorld && surface.fog,
                   .crisp = canvas != nullptr});

    const ParticlePainter painter{.settings = settings,
                                  .view = queue.GetView(),
                                  .toWorld = settings.worldSpace ? Mat4(1) : Object().LocalToWorld(),
                                  .turn = settings.worldSpace ? NoRotation : Object().Rotation(),
                                  .unit = WorldUnit(),
                                  .tint = surface.color};
    for (const Particle& particle : *_particles) painter.Paint(particle, list);
}

// The system gets a child object of its own, so a ParticleSystem on the parent reaches it through
// WithChildren.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings, Vec3 localPosition) {
    SceneObject& object = parent.AddChild(std::move(name), localPosition);
    // Inactive until the settings are in, since they say whether waking starts the system.
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.settings = std::move(settings);
    object.SetActive(true);
    return system;
}
