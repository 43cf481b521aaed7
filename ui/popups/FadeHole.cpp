/*
 * Copies the hole from the global shader values into this graphic's own material late in each
 * frame.
 */
#include "ui/popups/FadeHole.h"

#include "engine/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/input/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicValues.h"

void FadeHole::OnCreate() { GetComponent<Graphic>()->SetMaterial(Material::Unlit(Color::White, Blend::Alpha)); }

void FadeHole::OnLateFrame() {
    const ShaderValues& globals = World::Use<Graphics>().globals;
    // On a screen of 1920 by 1080, a centre of (100, 0) becomes (1060, 540).
    const Vec2 center = Screen::Size() / 2.0f + Vec2(globals.GetVector(CenterName));
    const float radius = globals.GetFloat(RadiusName);
    ShaderValues& values = GetComponent<Graphic>()->GetMaterial()->values;
    // A radius of up to 0.1 counts as closed and is passed on as 0.
    values.SetVector(GraphicValues::Hole, Vec4(center, radius > ClosedRadius ? radius : 0, 0));
}
