/*
 * Creates the ImGui backend in the first frame that needs it, runs the listeners inside its frame,
 * and later paints the result.
 */
#include "engine/gui/GuiOverlay.h"

#include <limits>

#include "engine/graphics/DrawQueue.h"
#include "engine/gui/imgui/ImGuiBackend.h"

std::vector<GuiOverlay::Item> GuiOverlay::Items() const {
    return *_backend ? (*_backend)->Items() : std::vector<Item>();
}

void GuiOverlay::OnFrame() {
    if (!*_backend) _backend = std::make_shared<detail::ImGuiBackend>();
    // A listener may disable the overlay in the middle of the frame.
    const std::shared_ptr<detail::ImGuiBackend> backend = *_backend;
    backend->RunFrame([&] { onGui.Invoke(*backend); });
}

void GuiOverlay::Submit(DrawQueue& queue) {
    // The highest possible layer number is what puts the controls over the rest.
    if (*_backend) (*_backend)->Paint(queue.Add({.layer = std::numeric_limits<int>::max()}));
}
