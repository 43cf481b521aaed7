/*
 * Finds the component that decides an object's colour and reads or writes it there. Getters and
 * setters look in the same order, UI graphic, then sprite, then other renderer, so that a value is
 * read from the kind of component it was written to. Alpha asks for a canvas group first and
 * otherwise goes through the tint.
 */
#include "engine/animation/Tint.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

Color TintOf(const SceneObject& object) {
    if (const auto graphic = object.GetComponent<Graphic>()) return graphic->GetColor();
    if (const auto sprite = object.GetComponent<SpriteRenderer>()) return sprite->color;
    const auto renderer = object.GetComponent<Renderer>();
    // A renderer without a material counts as white too.
    return renderer && renderer->sharedMaterial ? renderer->sharedMaterial->color : Color::White;
}

void SetTint(SceneObject& object, Color color) {
    if (const auto graphic = object.GetComponent<Graphic>()) {
        graphic->SetColor(color);
    } else if (const auto sprite = object.GetComponent<SpriteRenderer>()) {
        sprite->color = color;
    } else if (const auto renderer = object.GetComponent<Renderer>()) {
        // Only a write asks for the renderer's own material; reading the tint never does.
        renderer->OwnMaterial().color = color;
    }
}

float AlphaOf(const SceneObject& object) {
    const auto group = object.GetComponent<CanvasGroup>();
    return group ? group->alpha : TintOf(object).a;
}

void SetAlpha(SceneObject& object, float alpha) {
    if (const auto group = object.GetComponent<CanvasGroup>()) {
        // The object's own tint stays as it was while its group fades.
        group->alpha = alpha;
    } else {
        // Reads the tint first to keep red, green and blue. An object with nothing to tint is left
        // unchanged.
        SetTint(object, TintOf(object).WithAlpha(alpha));
    }
}
