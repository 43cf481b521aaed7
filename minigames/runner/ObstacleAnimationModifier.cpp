/*
 * Switches an obstacle between two layers, both looked up once at creation, and starts or stops
 * its particles.
 */
#include "minigames/runner/ObstacleAnimationModifier.h"

#include "engine/particles/ParticleSystem.h"
#include "minigames/runner/RunnerLayers.h"

namespace Zavrik {

void ObstacleAnimationModifier::OnCreate() {
    _originalLayer = Object().Layer();
    _newLayer = modifyingLayer.empty() ? _originalLayer : LayerOf(modifyingLayer);
}

// Recycled in mid-swing, it would start its next placement on the wrong layer.
void ObstacleAnimationModifier::OnDisable() {
    if (_isChanged) ChangeLayerBack();
}

void ObstacleAnimationModifier::ChangeLayer() {
    _isChanged = true;
    Object().SetLayerWithChildren(_newLayer);
}

// The children also get this object's first layer, since no layers of their own are remembered.
void ObstacleAnimationModifier::ChangeLayerBack() {
    _isChanged = false;
    Object().SetLayerWithChildren(_originalLayer);
}

void ObstacleParticlePlayer::ParticleOn() {
    if (_particleObj) _particleObj->Play();
}

void ObstacleParticlePlayer::ParticleOff() {
    if (_particleObj) _particleObj->Stop();
}

}  // namespace Zavrik
