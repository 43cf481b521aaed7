/// The immediate-mode controls as Dear ImGui makes them, painted through our own triangle lists.
#pragma once

#include "engine/gui/GuiOverlay.h"

class Texture;
class TriangleList;
struct ImGuiContext;

namespace detail {

class ImGuiBackend : public Gui {
public:
    ImGuiBackend();
    ImGuiBackend(const ImGuiBackend&) = delete;
    ~ImGuiBackend() override;

    /// The controls may be used only inside `show`. If that throws, the frame is still closed.
    void RunFrame(const std::function<void()>& show);
    /// The last frame.
    void Paint(TriangleList& list) const;
    const std::vector<GuiOverlay::Item>& Items() const { return _items; }

    bool Button(const Rect& area, const std::string& caption, int fontSize) override;
    void Box(const Rect& area) override;
    void TextArea(const Rect& area, const std::string& text, int fontSize) override;
    void ScrollArea(const Rect& area, float scrollbarWidth, const std::function<void()>& addRows) override;
    bool RowButton(const std::string& caption, float height, int fontSize) override;
    void RowLabel(const std::string& text, int fontSize) override;
    void RowTextField(std::string& text, float height, int fontSize) override;

private:
    void LoadFont();
    void FeedInput();
    void SetTyping(bool typing);
    bool ShowButton(const std::string& caption, Vec2 size, int fontSize);
    void NoteLastItem(const std::string& text);

    ImGuiContext* _context;
    std::shared_ptr<Texture> _fontSheet;
    std::vector<GuiOverlay::Item> _items;
    int _controlCount = 0;  ///< In this frame; it tells controls of one caption apart.
    bool _isTyping = false;
};

}  // namespace detail
