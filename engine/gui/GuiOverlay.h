/// Shows immediate-mode controls over everything else, and feeds them the finger and the keyboard.
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/gui/Gui.h"
#include "engine/reactive/Event.h"

namespace detail {
class ImGuiBackend;
}

/// It does not keep touches from the game. While disabled it costs nothing.
class GuiOverlay : public Drawable {
public:
    /// A control or a text of the last frame.
    struct Item {
        std::string text;
        Vec2 screenPoint;  ///< Its middle, as a touch would give it.
    };

    /// Raised once a frame.
    Event<Gui&> onGui;

    /// What is in sight, for tests.
    std::vector<Item> Items() const;

    bool IsOverlay() const override { return true; }
    void Submit(DrawQueue& queue) override;
    void OnFrame() override;
    void OnDisable() override { _backend->reset(); }

private:
    Transient<std::shared_ptr<detail::ImGuiBackend>> _backend;
};
