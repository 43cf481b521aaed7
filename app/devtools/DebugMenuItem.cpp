/*
 * Draws the developer menu's rows and runs their commands. A page draws its elements in order, and
 * a row drawn as a button calls its own OnAction when pressed. That runs a stored function or asks
 * the root menu to open, leave or close a page, so the items themselves keep no record of which
 * page is open.
 */
#include "app/devtools/DebugMenuItem.h"

#include <algorithm>

#include "engine/gui/Gui.h"
#include "engine/text/Utf8.h"

namespace {
int RowFontSize(float height) { return TruncateToInt(height * 0.5f); }
}  // namespace

void DebugMenuItem::Draw(Gui& gui, float height) {
    if (gui.RowButton(_name, height, RowFontSize(height))) OnAction();
}

void ButtonItem::OnAction() {
    // A copy, because an action may replace itself.
    if (const std::function<void()> action = _action) action();
}

void LabelItem::Draw(Gui& gui, float height) { gui.RowLabel(_dataGetter(), RowFontSize(height)); }

void TextFieldItem::Draw(Gui& gui, float height) {
    constexpr float CharactersAtFullSize = 16;
    // The added 1 keeps an empty text from dividing by zero. Up to 15 characters keep full size;
    // 31 give 16 / 32 = 0.5, so a row 40 high gets a font size of 15.
    const float shrink = std::min(CharactersAtFullSize / (utf8::Decode(_text).size() + 1), 1.0f);
    gui.RowTextField(_text, height, FloorToInt(height * 0.75f * shrink));
}

DebugSubMenu::DebugSubMenu(IDebugMenu& root, std::string name) : DebugMenuItem(root, std::move(name)) {
    AddButton("Close", [&root] { root.Close(); });
    // These two must stay first, because ClearExceptReturnButton keeps elements by position.
    Add(std::make_shared<BackItem>(root));
}

std::shared_ptr<ButtonItem> DebugSubMenu::AddButton(std::string name, std::function<void()> action) {
    if (Contains(name)) return nullptr;
    auto button = std::make_shared<ButtonItem>(root, std::move(name), std::move(action));
    Add(button);
    return button;
}

void DebugSubMenu::AddLabel(LabelItem::DataGetter getter) { Add(std::make_shared<LabelItem>(root, std::move(getter))); }

void DebugSubMenu::Remove(const std::shared_ptr<DebugMenuItem>& item) {
    if (const auto found = std::ranges::find(_elements, item); found != _elements.end()) _elements.erase(found);
}

bool DebugSubMenu::Contains(const std::string& name) const {
    return std::ranges::any_of(_elements, [&](const auto& element) { return element->Name() == name; });
}

void DebugSubMenu::ClearExceptReturnButton() {
    constexpr size_t CloseAndBack = 2;
    // Without the check, resize would fill a shorter page with null elements, which DrawElements
    // would then call.
    if (_elements.size() > CloseAndBack) _elements.resize(CloseAndBack);
}

void DebugSubMenu::DrawElements(Gui& gui, float height) {
    // A copy, because a command may change the page.
    for (const auto& element : std::vector(_elements)) element->Draw(gui, height);
}

void DebugSubMenu::OnAction() { root.PushMenu(std::static_pointer_cast<DebugSubMenu>(shared_from_this())); }
