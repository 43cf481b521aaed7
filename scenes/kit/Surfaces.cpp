/*
 * Builds the canvases, pictures and small composed widgets that screens are made of. Picture is
 * the base of the visible ones: it places a node, gives it a sprite and a tint, and turns touches
 * off, which Solid turns on again for the grounds that must catch them. Ribbon, Counter and Badge
 * read their height after being placed and derive lettering and margins from it, so they scale
 * with their place.
 */
#include "scenes/kit/Surfaces.h"

#include "engine/ui/GraphicRaycaster.h"
#include "ui/widgets/UIGradient.h"

namespace kit {
namespace {

// Undoes the touch setting of Picture, so it has to wrap the finished picture.
Image& Solid(Image& image) {
    image.raycastTarget = true;
    return image;
}

}  // namespace

SceneObject& ScreenCanvas(std::string name, int sortingOrder) {
    return MakeScreenCanvas(CreateObject(std::move(name)), sortingOrder).Object();
}

Canvas& MakeScreenCanvas(SceneObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.UseOverlay();
    // The raycaster is what lets touches find the graphics on this canvas.
    object.AddComponent<GraphicRaycaster>();
    return canvas;
}

SceneObject& Node(SceneObject& parent, std::string name, const Place& place) {
    return place.ApplyTo(parent.AddChild(std::move(name))).Object();
}

std::shared_ptr<Sprite> IconSprite(const std::string& icon) { return Sprite::Load("ui/icons/" + icon); }

std::shared_ptr<Sprite> ShapeSprite(const std::string& shape) { return Sprite::Load("ui/" + shape); }

Image& Picture(SceneObject& parent, std::string name, std::shared_ptr<Sprite> sprite, const Place& place, Color color) {
    auto& image = Node(parent, std::move(name), place).AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    // Decoration must not swallow touches meant for what lies behind it. A caller that wants them
    // sets this again afterwards.
    image.raycastTarget = false;
    return image;
}

Image& Icon(SceneObject& parent, const std::string& icon, const Place& place) {
    // An empty name must not reach IconSprite, which would ask for the bare folder path.
    Image& image = Picture(parent, "Icon", icon.empty() ? nullptr : IconSprite(icon), place);
    image.SetPreserveAspect(true);
    return image;
}

Image& Panel(SceneObject& parent, std::string name, const Place& place, Color color) {
    return Solid(Picture(parent, std::move(name), ShapeSprite("panel"), place, color));
}

Image& Card(SceneObject& parent, std::string name, const Place& place, Color color) {
    return Picture(parent, std::move(name), ShapeSprite("card"), place, color);
}

Image& Well(SceneObject& parent, std::string name, const Place& place, Color color) {
    return Picture(parent, std::move(name), ShapeSprite("well"), place, color);
}

Image& Pill(SceneObject& parent, std::string name, const Place& place, Color color) {
    return Picture(parent, std::move(name), ShapeSprite("pill"), place, color);
}

Image& Dim(SceneObject& parent) { return Solid(Picture(parent, "Dim", nullptr, Fill(), UIPalette::Dim)); }

Image& Backdrop(SceneObject& parent, Color top, Color bottom) {
    Image& ground = Solid(Picture(parent, "Backdrop", nullptr, Fill()));
    auto& gradient = ground.Object().AddComponent<UIGradient>();
    gradient.SetTopColor(top);
    gradient.SetBottomColor(bottom);
    return ground;
}

Text& Ribbon(SceneObject& parent, const Words& title, const Place& place, Color color) {
    Image& cloth = Picture(parent, "Ribbon", ShapeSprite("ribbon"), place, color);
    // The height is known only once Picture has applied the place. Scaling the border by it
    // against the sprite's own height keeps the tails in proportion.
    const float height = cloth.Layout().Height();
    cloth.SetBorderScale(height / cloth.GetSprite()->Size().y);
    // The bottom margin is larger than the top one, which lifts the title's middle by 0.13 of the
    // height. A ribbon 190 high gets side margins of 104.5 and lettering of 87.4.
    const Padding margins{
        .left = 0.55f * height, .right = 0.55f * height, .top = 0.04f * height, .bottom = 0.3f * height};
    return Label(cloth.Object(), "Title", title, Style::Title.Sized(0.46f * height), Fill(margins));
}

Text& Counter(SceneObject& parent, std::string name, const std::string& icon, const Place& place) {
    Image& pill = Pill(parent, std::move(name), place);
    const float height = pill.Layout().Height();
    // The icon is larger than the pill and sticks out at its left. At a height of 84 it is 109.2
    // wide and starts at -21, so it ends at 88.2, just where the number's margin of 1.05 * 84
    // begins.
    Icon(pill.Object(), icon, Left(Vec2(1.3f * height), {-0.25f * height, 0}));
    return Label(pill.Object(), "Count", "0", Style::Heading.Sized(0.64f * height),
                 Fill({.left = 1.05f * height, .right = 0.3f * height}));
}

Text& Badge(SceneObject& parent, std::string name, const Place& place) {
    Image& rim = Pill(parent, std::move(name), place, UIPalette::Ink);
    Pill(rim.Object(), "Face", Fill(5), UIPalette::Red);
    // The label hangs on the outer disc rather than on the red face, so that its parent is the
    // whole badge. A badge 60 high gets lettering of 36.
    return Label(rim.Object(), "Count", "1", Style::Line.Sized(0.6f * rim.Layout().Height()).Colored(UIPalette::White),
                 Fill(7));
}

}  // namespace kit
