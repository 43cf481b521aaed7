/*
 * Makes a label visible in the scene by putting a world-space canvas on its object at creation, or
 * reusing one already there.
 */
#include "engine/ui/WorldText.h"

#include "engine/ui/Canvas.h"

WorldText::WorldText() : Text({.fontSize = 1, .wrap = false, .minFontSize = 0.01f}) {}

Canvas& WorldText::OwnCanvas() {
    if (const auto canvas = GetComponent<Canvas>()) return *canvas;
    if (!GetComponent<LayoutTransform>()) Layout().SetSizeDelta({});
    Assemble([this] { Object().AddComponent<Canvas>().UseWorldSpace(); });
    return *GetComponent<Canvas>();
}

void WorldText::OnCreate() { OwnCanvas(); }
