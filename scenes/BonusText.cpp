/*
 * Builds an empty yellow label in the world and gives it a drift, a lifetime and a fade; the words
 * are left for the copies.
 */
#include "scenes/BonusText.h"

#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "ui/widgets/FloatingText.h"
#include "ui/widgets/SmallAnimators.h"

using namespace kit;

FloatingText& BonusTextTemplate(float size, Vec3 drift, float seconds) {
    CustomText& words = WorldLabel(CreateTemplate("Texts"), "BonusText", "", Style::Title, size);
    WorldCanvas(words.Object()).overScenery = true;
    SceneObject& label = words.Object();
    label.AddComponent<Floating>().PositionDirection = drift;
    auto& text = label.AddComponent<FloatingText>();
    text.LifeTime = seconds;
    text.TextColor = UIPalette::Yellow;
    text.FadeEnd = true;
    // Alpha holds at 1 until 0.7 on the curve, then falls to 0 at its end.
    text.alphaFadeCurve = {{0.7f, 1}, {1, 0}};
    return text;
}
