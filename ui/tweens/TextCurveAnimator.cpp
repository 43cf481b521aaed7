/*
 * Shifts and tilts the four vertices of each visible character every frame, by a height read from
 * a curve. OnCreate finds the text and notes the speed, which Play restores after Pause has set it
 * to 0. OnFrame bends the characters first and then advances the phase for the next frame.
 */
#include "ui/tweens/TextCurveAnimator.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace {

/// The step over which the curve's slope is measured.
constexpr float VERTEX_OFFSET = 0.0001f;

}  // namespace

void TextCurveAnimator::Play() {
    _animSpeed = _baseSpeed;
    SetEnabled(true);
}

void TextCurveAnimator::Pause() {
    _animSpeed = 0;
    SetEnabled(false);
}

void TextCurveAnimator::Stop() {
    _offset = 0;
    Pause();
}

void TextCurveAnimator::OnCreate() {
    _text = GetComponent<Text>();
    _baseSpeed = _animSpeed;
}

void TextCurveAnimator::OnEnable() { _text->SetMeshDirty(); }

void TextCurveAnimator::OnFrame() {
    // Bending overwrites the vertices, so each frame has to start from a fresh mesh, or the bends
    // would add up.
    _text->ForceMeshUpdate();
    const int count = static_cast<int>(_text->TextInfo().characters.size());
    if (count == 0) return;
    for (int index = 0; index < count; ++index) BendCharacter(index);
    _offset += Time::Delta() * _animSpeed;
}

void TextCurveAnimator::BendCharacter(int index) {
    const Rect bounds = _text->TextInfo().bounds;
    const PlacedCharacter character = _text->TextInfo().characters[index];
    if (!character.visible || bounds.width <= 0) return;

    const std::span<UIVertex> quad = _text->Vertices().subspan(character.vertexIndex, 4);
    // The pivot for the tilt: halfway between vertices 0 and 2, on the baseline.
    const Vec3 middle{(quad[0].position.x + quad[2].position.x) / 2, character.baseline, 0};
    // With bounds that start at -100 and are 200 wide, a middle at 0 gives 0.5 plus the travelled
    // offset. The default curve loops, so values past 1 wrap.
    const float phase = (middle.x - bounds.x) / bounds.width + _offset;
    const float height = VertexCurve.Evaluate(_horizontalOffset * static_cast<float>(index) + phase) * _curveScale;
    const float heightAhead = VertexCurve.Evaluate(phase + VERTEX_OFFSET) * _curveScale;
    const float slope = Degrees(std::atan2(heightAhead - height, bounds.width * VERTEX_OFFSET));

    const Quat tilt = Euler(0, 0, slope * _tangentAngleBias);
    for (UIVertex& vertex : quad) vertex.position = middle + Vec3(0, height, 0) + tilt * (vertex.position - middle);
}
