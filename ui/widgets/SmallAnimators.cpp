/*
 * Moves, turns, scrolls, tints and fast-forwards objects from the engine's start, enable and frame
 * callbacks. Floating and UVAnimator carry their state from frame to frame, while TextureScroller
 * works out its offset afresh from the current time.
 */
#include "ui/widgets/SmallAnimators.h"

#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace {

/// A whole number of tiles, so that wrapping is not seen; small enough to keep a float precise.
constexpr float UvOffsetLimit = 100;

}  // namespace

void Floating::OnFrame() {
    _positionTemp += PositionDirection * Time::Delta();
    PositionDirection += PositionMult * Time::Delta();
    // The object covers half of the remaining gap each frame, whatever the frame's length: 4 units
    // behind becomes 2.
    Object().SetPosition(Lerp(Object().Position(), _positionTemp, 0.5f));
}

void Rotator::OnFrame() { Object().Rotate(_axis * Time::UnscaledDelta()); }

void TextureScroller::OnFrame() {
    if (_renderer) _renderer->OwnMaterial().textureOffset = Vec2(_speedX, _speedY) * static_cast<float>(Time::Now());
}

void UVAnimator::OnStart() {
    _currentRenderer = GetComponent<MeshRenderer>();
    _currentOffset = Vec2(0);
    SpeedScale = 1;
}

void UVAnimator::OnFrame() {
    _currentOffset += uvSpeed * SpeedScale * Time::Delta();
    for (float* offset : {&_currentOffset.x, &_currentOffset.y}) {
        // Only the part past the limit is kept, with its sign: 100.25 becomes 0.25, and -100.25
        // becomes -0.25.
        if (std::abs(*offset) > UvOffsetLimit) *offset -= Sign(*offset) * UvOffsetLimit;
    }
    if (!_currentRenderer) return;
    _currentRenderer->values.SetVector(ShaderValues::TextureScaleAndOffset, Vec4(1, 1, _currentOffset));
}

void ParticleFastForwarder::OnEnable() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        // The time to skip comes from each system's own duration: 4 seconds at a share of 0.5
        // gives 2. This happens again each time the component is enabled.
        system->Simulate(system->settings.duration * percToAdvance);
        system->Play();
    }
}

void MaterialRandomColor::OnStart() { _renderer->OwnMaterial().color = Random::Pick(colors); }
