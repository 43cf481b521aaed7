/*
 * Assembles the controls from pictures, labels and one interactive component each. TextButton
 * builds on BlankButton, and the button makers end in Pressable, which makes a graphic touchable.
 * What a button shows goes on its child "Face", found through FaceOf. Sizes that depend on a
 * button's height are worked out once, while it is built, so a later resize does not adapt them.
 */
#include "scenes/kit/Controls.h"

#include "engine/ui/LayoutElement.h"

namespace kit {
namespace {

constexpr float PressedScale = 0.93f;
/// A button lower than this has its corners and lip scaled down with it.
constexpr float FullButtonHeight = 160;

/// Centres an icon and the label that follows it as a pair.
void LeadWithIcon(SceneObject& face, const std::string& icon, float height) {
    // The group sets its children's widths, so the icon needs a minimum size equal to its
    // preferred one: otherwise a long label could squeeze it.
    auto& row = face.AddComponent<HorizontalLayoutGroup>();
    row.childAlignment = Alignment::MiddleCenter;
    row.controlChildWidth = true;
    row.spacing = 0.14f * height;

    const Vec2 size(0.72f * height);
    auto& element = Icon(face, icon, Center(size)).Object().AddComponent<LayoutElement>();
    element.SetMinSize(size);
    element.SetPreferredSize(size);
}

}  // namespace

Button& TextButton(SceneObject& parent, std::string name, const Words& words, const Place& place, Color color,
                   const std::string& icon) {
    Button& button = BlankButton(parent, std::move(name), place, color);
    SceneObject& face = FaceOf(button);
    // The face is lower than the button: at 160 high it loses 5 + 33 and leaves 122, which gives
    // letters of about 66. The cap stops the text growing on very tall buttons, at 0.54 × 160 =
    // 86.4.
    const float height = std::min(LayoutTransform::Of(face).Height(), FullButtonHeight);
    if (!icon.empty()) LeadWithIcon(face, icon, height);
    // Made after the icon, because the row follows the order of the children. Beside an icon the
    // label starts with no width and gets it from the row; alone it fills the face.
    Label(face, "Label", words, Style::Heading.Sized(0.54f * height), icon.empty() ? Fill() : Center({0, height}));
    return button;
}

Button& IconButton(SceneObject& parent, std::string name, const std::string& icon, const Place& place, Color color) {
    Image& ground = Picture(parent, std::move(name), ShapeSprite("round_button"), place, color);
    Picture(ground.Object(), "Gloss", ShapeSprite("round_gloss"));
    // Anchors in fractions let the icon scale with the button. From 0.28 to 0.84 its middle is at
    // 0.56, a little above the button's centre.
    Icon(Node(ground.Object(), "Face", {.anchorMin = {0.22f, 0.28f}, .anchorMax = {0.78f, 0.84f}}), icon);
    return Pressable(ground);
}

Button& BlankButton(SceneObject& parent, std::string name, const Place& place, Color color) {
    Image& ground = Picture(parent, std::move(name), ShapeSprite("button"), place, color);
    // A button 80 high gets 80 / 160 = 0.5, halving borders and face margins alike. Above 160 the
    // scale stays 1, so corners never grow past their drawn size.
    const float scale = std::min(ground.Layout().Height() / FullButtonHeight, 1.0f);
    ground.SetBorderScale(scale);
    Picture(ground.Object(), "Gloss", ShapeSprite("button_gloss")).SetBorderScale(scale);
    Node(ground.Object(), "Face",
         Fill({.left = 30 * scale, .right = 30 * scale, .top = 5 * scale, .bottom = 33 * scale}));
    return Pressable(ground);
}

// Touches reach a button through its graphic, so the component goes on the same object.
Button& Pressable(Graphic& ground) {
    ground.raycastTarget = true;
    auto& button = ground.Object().AddComponent<Button>();
    button.pressedScale = PressedScale;
    return button;
}

Button& TapArea(SceneObject& parent, std::string name, const Place& place) {
    Button& button = Pressable(Picture(parent, std::move(name), nullptr, place, Color::Clear));
    // Undoes the press effect that Pressable has just set, so the area stays unseen when touched.
    button.pressedScale = button.pressedBrightness = 1;
    button.greyWhenOff = false;
    return button;
}

TouchSurface& TouchArea(SceneObject& parent, std::string name, const Place& place) {
    return Node(parent, std::move(name), place).AddComponent<TouchSurface>();
}

// Needs a button from TextButton, IconButton or BlankButton; one from TapArea or Pressable alone
// is given no such child.
SceneObject& FaceOf(const Button& button) { return *button.Object().Find("Face"); }

// Takes the first text below the control, hidden ones included, so it also works before the
// control is shown. The control must have one.
Text& LabelOf(const Component& control) { return *control.Object().GetComponentInChildren<Text>(Include::Inactive); }

Toggle& CheckBox(SceneObject& parent, std::string name, const Place& place) {
    Image& box = Card(parent, std::move(name), place);
    box.raycastTarget = true;
    Image& tick = Icon(box.Object(), "check", Fill({.left = 10, .right = 10, .top = 6, .bottom = 14}));
    tick.SetColor(UIPalette::Green);

    auto& toggle = box.Object().AddComponent<Toggle>();
    toggle.pressedScale = PressedScale;
    toggle.checkMark = tick.Object();
    // Comes after the tick is attached, so that the box and its mark start out off together,
    // without a change being announced.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

Slider& Gauge(SceneObject& parent, std::string name, const Place& place, Color color) {
    SceneObject& track = Pill(parent, std::move(name), place, UIPalette::Ink).Object();
    auto& slider = track.AddComponent<Slider>();
    slider.interactable = false;
    // The bar fills a span that is inset by 6, so even a full gauge keeps a dark edge of the track
    // round it.
    slider.fillRect = Pill(Node(track, "Span", Fill(6)), "Bar", Fill(), color).Layout();
    slider.SetValue(0);
    return slider;
}

InputField& TextBox(SceneObject& parent, std::string name, const Words& hint, const Place& place) {
    Image& well = Well(parent, std::move(name), place);
    well.raycastTarget = true;
    // Shared by the text and the hint, so that typed words appear exactly where the hint stood.
    const Place line = Fill({.left = 34, .right = 34, .top = 8});

    auto& field = well.Object().AddComponent<InputField>();
    field.pressedBrightness = 1;
    field.textComponent = Label(well.Object(), "Text", "", Style::Line.FlushLeft(), line);
    field.placeholder = Label(well.Object(), "Hint", hint, Style::Line.FlushLeft().Colored(UIPalette::Slate), line);
    return field;
}

}  // namespace kit
