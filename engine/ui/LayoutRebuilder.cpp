/*
 * Merges what the enabled layout elements on an object ask for into one wish per axis, and passes
 * rebuild marks on to the UI system.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <limits>

#include "engine/ui/EnabledComponents.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UISystem.h"

namespace LayoutRebuilder {
namespace {

float Decide(const std::vector<Ref<ILayoutElement>>& elements, float (ILayoutElement::*opinion)() const) {
    std::pair best(std::numeric_limits<int>::min(), 0.0f);
    for (const Ref<ILayoutElement>& element : elements) {
        const float size = ((*element).*opinion)();
        // A negative size is no opinion. Pairs compare by priority first, then size: 80 at
        // priority 1 beats 200 at priority 0, and equal priorities take the larger. With no
        // opinion the result is 0.
        if (size >= 0) best = std::max(best, {element->LayoutPriority(), size});
    }
    return best.second;
}

}  // namespace

void MarkForRebuild(SceneObject& object) { detail::UISystem::Current().Mark(object); }

LayoutWish WishOf(const SceneObject& object, LayoutAxis axis) {
    using Element = ILayoutElement;
    const auto elements = detail::EnabledComponents<Element>(object);
    const bool wide = axis == Horizontal;
    const float min = Decide(elements, wide ? &Element::MinWidth : &Element::MinHeight);
    const float preferred = Decide(elements, wide ? &Element::PreferredWidth : &Element::PreferredHeight);
    // Preferred never falls below the minimum, which LineLayoutGroup relies on when it grows
    // children between the two.
    return {min, std::max(min, preferred), Decide(elements, wide ? &Element::FlexibleWidth : &Element::FlexibleHeight)};
}

}  // namespace LayoutRebuilder
