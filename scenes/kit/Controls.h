/// The buttons and other controls of the UI. A control's name is the one that playthroughs tap it by.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchSurface.h"
#include "scenes/kit/Surfaces.h"

namespace kit {

namespace ButtonSize {
inline const Vec2 Large{620, 180};
inline const Vec2 Medium{400, 150};
inline const Vec2 Small{260, 110};
inline const Vec2 Round{140, 140};
}  // namespace ButtonSize

/// A chunky button with a label, and an icon before it if one is named.
Button& TextButton(SceneObject& parent, std::string name, const Words& words, const Place& place,
                   Color color = UIPalette::Green, const std::string& icon = {});
/// A round button with an icon.
Button& IconButton(SceneObject& parent, std::string name, const std::string& icon, const Place& place,
                   Color color = UIPalette::Blue);
/// A chunky button with nothing on it: fill its FaceOf.
Button& BlankButton(SceneObject& parent, std::string name, const Place& place, Color color = UIPalette::Green);
/// Makes a button of any picture, with all that is on it.
Button& Pressable(Graphic& ground);
/// An invisible button.
Button& TapArea(SceneObject& parent, std::string name, const Place& place = Fill());
/// An invisible surface that reports presses and drags. Make it first, so that buttons lie over it.
TouchSurface& TouchArea(SceneObject& parent, std::string name, const Place& place = Fill());

/// The top of a chunky button, above its lip.
SceneObject& FaceOf(const Button& button);
/// The first label on a control.
Text& LabelOf(const Component& control);

/// A box with a tick.
Toggle& CheckBox(SceneObject& parent, std::string name, const Place& place);
/// A slider that only shows a value.
Slider& Gauge(SceneObject& parent, std::string name, const Place& place, Color color = UIPalette::Green);
InputField& TextBox(SceneObject& parent, std::string name, const Words& hint, const Place& place);

}  // namespace kit
