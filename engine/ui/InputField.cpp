/*
 * Runs a one-line text entry: a click focuses the field, and each focused frame adds the typed
 * characters to the stored text. User input and outside callers both go through SetText, which
 * filters the text, redraws it and raises the change event only for a real change. Redrawing also
 * sets the placeholder and the caret.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace {

constexpr double BlinkSeconds = 1;
constexpr float CaretWidth = 0.07f;  // In font sizes.

}  // namespace

void InputField::SetText(const std::string& text) {
    std::u32string characters = utf8::Decode(text);
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    // The limit counts decoded characters, not bytes, so a multi-byte character is never cut in
    // half.
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);

    const std::string accepted = utf8::Encode(characters);
    // Storing before the event lets a handler read the new text from the field; the handler is
    // given the local copy.
    if (std::exchange(_text, accepted) == accepted) return;
    Show();
    onValueChanged.Invoke(accepted);
}

void InputField::Activate() {
    if (!IsInteractable()) return;
    _focused = true;
    Input::SetTyping(true);
    if (!_caret && textComponent) {
        _caret = textComponent->Object().AddChild("Caret").AddComponent<Graphic>();
        _caret->raycastTarget = false;
    }
    Show();
}

void InputField::Deactivate() {
    // The exchange lets the end event fire once per edit, though a key, a touch and disabling all
    // lead here.
    if (!std::exchange(*_focused, false)) return;
    Input::SetTyping(false);
    Show();
    onEndEdit.Invoke(std::string(_text));
}

void InputField::OnFrame() {
    if (!*_focused) return;
    std::u32string characters = utf8::Decode(_text + Input::TypedText());
    // Typed text is added first, so a backspace in the same frame removes its last character.
    if (Input::KeyPressed(Key::Backspace) && !characters.empty()) characters.pop_back();
    SetText(utf8::Encode(characters));

    // Lit for the first half of each second. This must precede Deactivate, whose redraw hides the
    // caret.
    if (_caret) _caret->SetEnabled(std::fmod(Time::RealNow(), BlinkSeconds) < BlinkSeconds / 2);
    if (Input::KeyPressed(Key::Enter) || WasTouchedOutside() || !IsInteractable()) Deactivate();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Deactivate();
}

void InputField::OnPointerClick(const PointerEvent&) { Activate(); }

bool InputField::WasTouchedOutside() const {
    return Input::PointerPressed() &&
           EventSystem::PressTargetOf(EventSystem::ObjectAt(Input::PointerPosition())).Get() != &Object();
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(_text.empty() && !*_focused);
    if (!textComponent) return;

    textComponent->SetRichText(false);
    textComponent->SetWrap(false);
    // Characters are dropped from the front until the rest fits, so the end being typed stays
    // visible.
    std::string_view end = _text;
    while (!end.empty() && textComponent->Measure(end).x > textComponent->Layout().Width()) utf8::Take(end);
    textComponent->SetText(std::string(end));
    if (_caret) PlaceCaret();
}

void InputField::PlaceCaret() {
    const TextLayout& info = textComponent->TextInfo();
    const Vec2 center = textComponent->Layout().LocalRect().Center();
    const float x = info.characters.empty() ? info.bounds.x : info.characters.back().x + info.characters.back().advance;
    _caret->SetEnabled(*_focused);
    _caret->SetColor(textComponent->GetColor());
    _caret->Layout().SetSizeDelta(Vec2(CaretWidth, 1) * info.fontSize);
    // At font size 20 the caret is 1.4 wide and its middle lies 1.4 past the last character.
    // Subtracting the centre suits the caret's default anchors, which sit in the middle of its
    // parent.
    _caret->Layout().SetAnchoredPosition(Vec2(x + CaretWidth * info.fontSize, info.bounds.Center().y) - center);
}
