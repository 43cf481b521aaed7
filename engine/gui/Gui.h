/// Immediate-mode controls for developer tools: each call shows a control for this frame and says what was done to it.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Rect.h"

/// Areas are screen pixels from the top left.
class Gui {
public:
    virtual ~Gui() = default;

    /// True in the frame of a click.
    virtual bool Button(const Rect& area, const std::string& caption, int fontSize) = 0;
    virtual void Box(const Rect& area) = 0;
    /// Lines of text on a box, at the middle of its left side.
    virtual void TextArea(const Rect& area, const std::string& text, int fontSize) = 0;
    /// A list of the rows that `addRows` shows, which keeps its scroll position from frame to frame.
    virtual void ScrollArea(const Rect& area, float scrollbarWidth, const std::function<void()>& addRows) = 0;

    // Rows, each as wide as its scroll area.
    virtual bool RowButton(const std::string& caption, float height, int fontSize) = 0;
    virtual void RowLabel(const std::string& text, int fontSize) = 0;
    /// One centred line, which the player edits in place.
    virtual void RowTextField(std::string& text, float height, int fontSize) = 0;
};
