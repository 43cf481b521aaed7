/*
 * Ages a text by game time, sets its colour and turns it to the camera until its life is over.
 */
#include "ui/widgets/FloatingText.h"

#include "engine/graphics/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "ui/widgets/SmallAnimators.h"

void FloatingText::SetText(std::string text) {
    _timeTemp = 0;
    // Looked up here too, as a text that has never been active has not been created.
    if (!_textMesh) _textMesh = GetComponent<Text>();
    if (_textMesh) _textMesh->SetText(std::move(text));
}

void FloatingText::SetSpeed(Vec3 speed) {
    if (_floating) _floating->PositionDirection = speed;
}

void FloatingText::OnCreate() {
    _textMesh = GetComponent<Text>();
    _floating = Object().GetComponentInChildren<Floating>();
    if (!_floating) return;
    if (const Ref<Camera> camera = Camera::Main()) _mainCamTransform = camera->Object();
}

void FloatingText::OnFrame() {
    // With destroySelf off the text stays as it last was, until SetText sets the time back.
    if (_timeTemp >= LifeTime) {
        if (destroySelf) Destroy(Object());
        return;
    }
    _timeTemp += Time::Delta();
    // With a LifeTime of 2, after 0.5 seconds the curve is read at 0.25, where the default gives
    // 0.75.
    if (FadeEnd) _alpha = alphaFadeCurve.Evaluate(Clamp01(_timeTemp / LifeTime));
    if (_textMesh) _textMesh->SetColor(TextColor.WithAlpha(_alpha));
    // Looks from the camera towards the text, not back at the camera.
    if (_mainCamTransform) Object().SetRotation(LookRotation(Object().Position() - _mainCamTransform->Position()));
}
