#pragma once

#include <string>

#include "engine/reactive/Event.h"
#include "engine/ui/Selectable.h"

class Graphic;
class Text;

/// One line of text that the player types after clicking it. Enter, or a touch elsewhere, ends the edit.
class InputField : public Selectable {
public:
    Ref<Text> textComponent;   ///< Shows the text literally, or as much of its end as fits.
    Ref<Graphic> placeholder;  ///< Shown while the text is empty; may be none.
    int characterLimit = 0;    ///< 0 is none.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    /// Control characters, and whatever passes the limit, are left out.
    void SetText(const std::string& text);

    bool IsFocused() const { return *_focused; }
    void Activate();
    void Deactivate();

    void OnStart() override { Show(); }
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    bool WasTouchedOutside() const;
    void Show();
    void PlaceCaret();

    std::string _text;
    Transient<bool> _focused;
    Ref<Graphic> _caret;
};
