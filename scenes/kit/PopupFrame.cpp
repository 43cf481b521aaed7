/*
 * Assembles the object tree of a popup and its show/hide animation. Dialog nests a body in a
 * panel, then puts the optional ribbon and close button on the panel; Sheet has no panel, so its
 * content is also its body. In both, the dimming is made first so that the rest lies over it.
 */
#include "scenes/kit/PopupFrame.h"

#include <algorithm>

#include "engine/ui/BackKey.h"
#include "engine/ui/Image.h"
#include "ui/tweens/ShowHide.h"

namespace kit {
namespace {

constexpr float Margin = 56;
constexpr float LipHeight = 20;
constexpr float RibbonHeight = 190;
constexpr float RibbonRise = 80;  // Above the panel's top edge.
constexpr float CloseSize = 124;

}  // namespace

PopupFrame Dialog(SceneObject& parent, std::string name, const PopupLook& look) {
    SceneObject& root = Node(parent, std::move(name));
    SceneObject& content = Node(root, "Content");
    if (look.dim) Dim(content);
    Image& panelImage = Panel(content, "Panel", Center(look.size));
    // The panel is opaque but for its rounded corners and the shadow along its bottom, a seventh of its bottom
    // border, so the world behind it is left unpainted there.
    const Sprite::Border border = panelImage.GetSprite()->GetBorder();
    // The largest border stands for all corners. A sixth of it is a little more than the shadow's
    // seventh: for a border of 84 the edge is 14 against a shadow of 12, before scaling.
    const float corner = std::max({border.min.x, border.min.y, border.max.x, border.max.y});
    panelImage.solidInside = {
        {.edge = corner / 6 * panelImage.BorderScale(), .corner = corner * panelImage.BorderScale()}};
    SceneObject& panel = panelImage.Object();
    // With a title the body starts below the part of the ribbon that hangs into the panel, 190 -
    // 80 = 110; otherwise at the plain margin of 56.
    const float top = look.title ? RibbonHeight - RibbonRise : Margin;
    SceneObject& body = Node(panel, "Body", Fill({Margin, Margin, top, Margin + LipHeight}));

    PopupFrame frame{root, content, body, ShowHide(root, content).Fade(content).Pop(panel).Animation()};
    if (look.title) {
        // The close button overhangs the corner by a third and so covers about 83 of the panel's
        // width. The ribbon stops 124 * 0.7 = 86.8 short, at both ends to stay centred.
        const float sides = look.closeButton ? CloseSize * 0.7f : Margin / 2;
        frame.title = Ribbon(panel, *look.title, TopBand(RibbonHeight, -RibbonRise, sides), look.ribbon);
    }
    if (look.closeButton) {
        frame.close =
            IconButton(panel, "Close", "close", TopRight(Vec2(CloseSize), Vec2(-CloseSize / 3)), UIPalette::Red);
        frame.close->Object().AddComponent<BackKey>();
    }
    return frame;
}

PopupFrame Sheet(SceneObject& parent, std::string name, bool dim) {
    SceneObject& root = Node(parent, std::move(name));
    SceneObject& content = Node(root, "Content");
    if (dim) Dim(content);
    return {root, content, content, ShowHide(root, content).Fade(content).Animation()};
}

}  // namespace kit
