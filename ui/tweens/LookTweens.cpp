/*
 * Writes interpolated values to graphics, materials, renderers and cameras. The overrides of
 * UpdateTweenWithFactor turn a factor into a value between start and end and write it to their
 * targets, passing over missing ones. For colour and field of view, OnCreate can find the targets
 * on an object.
 */
#include "ui/tweens/LookTweens.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Graphic.h"

// The graphic has priority over the first material; with neither, the end colour is returned.
Color MBTweenColor::Color() const {
    if (uiGraphicElement) return uiGraphicElement->GetColor();
    return materials.empty() ? endColor : materials.front()->color;
}

void MBTweenColor::OnCreate() {
    MBTweenBase::OnCreate();
    const SceneObject& object = target ? *target : Object();
    if (!uiGraphicElement) uiGraphicElement = object.GetComponent<Graphic>();
    const Ref<Renderer> renderer = object.GetComponent<Renderer>();
    // Without a renderer, materials set beforehand stay; with one, its shared material replaces
    // them.
    if (!renderer) return;
    if (!renderer->sharedMaterial) renderer->OwnMaterial();
    materials = {renderer->sharedMaterial};
}

void MBTweenColor::UpdateTweenWithFactor(float factor) {
    // The leading :: is needed because Color alone names the method in this class.
    const ::Color color = Lerp(startColor, endColor, factor);
    if (uiGraphicElement) uiGraphicElement->SetColor(color);
    for (const auto& material : materials) material->color = color;
}

void MBTweenShaderColor::UpdateTweenWithFactor(float factor) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->values.SetColor(propertyName, Lerp(startColor, endColor, factor));
    }
}

void MBTweenShaderFloat::UpdateTweenWithFactor(float factor) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->values.SetFloat(propertyName, Lerp(startParam, endParam, factor));
    }
}

MBTweenFOV& MBTweenFOV::ChangeFOVTo(Camera& camera, float fov, float duration) {
    // A second call for the same camera takes over the existing tween, and starts from the current
    // field of view so that the picture does not jump.
    auto& tween = camera.Object().GetOrAddComponent<MBTweenFOV>();
    tween.target = camera;
    tween.startFOV = camera.fieldOfView;
    tween.endFOV = fov;
    tween.SetEndState(0, duration);
    return tween;
}

void MBTweenFOV::OnCreate() {
    MBTweenBase::OnCreate();
    if (!target) target = GetComponent<Camera>();
}

void MBTweenFOV::UpdateTweenWithFactor(float factor) {
    if (target) target->fieldOfView = Lerp(startFOV, endFOV, factor);
}
