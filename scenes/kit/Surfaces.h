/// The canvases, panels and pictures of the UI. Only a Panel, a Dim and a Backdrop catch touches.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Labels.h"

namespace kit {

/// A new touchable canvas over the whole screen and all cameras, at the top of the scene.
SceneObject& ScreenCanvas(std::string name, int sortingOrder = 0);
/// Makes an object that exists, such as a template's top, into one.
Canvas& MakeScreenCanvas(SceneObject& object, int sortingOrder = 0);

/// An empty rectangle.
SceneObject& Node(SceneObject& parent, std::string name, const Place& place = Fill());

/// One of assets/ui/icons, by its file's name.
std::shared_ptr<Sprite> IconSprite(const std::string& icon);
/// One of the white shapes of assets/ui, to be tinted: "rounded", "pill", "ring", "glow", "rays" and those below.
std::shared_ptr<Sprite> ShapeSprite(const std::string& shape);

/// Any sprite, or a plain rectangle for none, stretched over its place.
Image& Picture(SceneObject& parent, std::string name, std::shared_ptr<Sprite> sprite, const Place& place = Fill(),
               Color color = UIPalette::White);
/// Keeps its shape. The object is named "Icon"; the empty name leaves the sprite for a view to set.
Image& Icon(SceneObject& parent, const std::string& icon, const Place& place = Fill());

/// A popup's ground: rim, lip and shadow. Keep content 50 from its edges.
Image& Panel(SceneObject& parent, std::string name, const Place& place, Color color = UIPalette::Cream);
/// A list row or a tile: a thinner rim.
Image& Card(SceneObject& parent, std::string name, const Place& place, Color color = UIPalette::White);
/// A hollow in a panel.
Image& Well(SceneObject& parent, std::string name, const Place& place, Color color = UIPalette::Sand);
/// Flat with round ends; a disc in a square place.
Image& Pill(SceneObject& parent, std::string name, const Place& place, Color color = UIPalette::Shade);
/// Darkens all that lies behind, and keeps touches from it.
Image& Dim(SceneObject& parent);
/// A whole screen's ground, from one colour at the top to another.
Image& Backdrop(SceneObject& parent, Color top = UIPalette::Blue, Color bottom = UIPalette::Night);

/// A banner with tails, about 160 high. Returns its label.
Text& Ribbon(SceneObject& parent, const Words& title, const Place& place, Color color = UIPalette::Purple);
/// An icon and a number on a dark pill. Returns the number's label, whose parent is the pill.
Text& Counter(SceneObject& parent, std::string name, const std::string& icon, const Place& place);
/// A red disc with a number, about 60 wide. Returns its label, whose parent is the disc.
Text& Badge(SceneObject& parent, std::string name, const Place& place);

}  // namespace kit
