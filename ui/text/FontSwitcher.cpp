/*
 * Sets one font on the texts below an object, found by its resource path or given directly, and
 * then updates the canvases once for all of them.
 */
#include "ui/text/FontSwitcher.h"

#include <fmt/format.h>

#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

void FontSwitcher::SwitchToFont(const std::shared_ptr<Font>& font, const SceneObject& root) {
    for (const Ref<Text>& text : root.GetComponentsInChildren<Text>(Include::Inactive)) text->SetFont(font);
    Canvas::ForceUpdateCanvases();
}

void FontSwitcher::SwitchToFont(const std::string& fontName, const SceneObject& root, const std::string& fontStyle) {
    // "NotoSans" and "Bold" give "UI/Fonts/NotoSans/NotoSans-Bold". If no font is found, the null
    // goes on to the texts.
    SwitchToFont(Font::Find(fmt::format("UI/Fonts/{0}/{0}-{1}", fontName, fontStyle)), root);
}

void ChangeFont::Change() {
    if (root) FontSwitcher::SwitchToFont(font, *root);
}
