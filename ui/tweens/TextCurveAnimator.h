/// Bends the text on its object along a curve, and lets the bend travel through it.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class Text;

class TextCurveAnimator : public Component {
public:
    /// The height over the text's width, 0..1.
    Curve VertexCurve = Curve::Smooth({{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}).Wrapped(WrapMode::Loop);
    float _tangentAngleBias = 1;  ///< Multiplies each character's tilt.
    float _animSpeed = 1;         ///< Phase per second of game time.
    float _curveScale = 1;
    float _horizontalOffset = 0;  ///< Extra phase for each character.

    /// At the speed that it was created with.
    void Play();
    void Pause();
    /// Pauses and goes back to phase 0.
    void Stop();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void BendCharacter(int index);

    Ref<Text> _text;
    float _offset = 0;
    float _baseSpeed = 0;
};
