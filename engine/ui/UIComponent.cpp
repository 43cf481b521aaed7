/*
 * Finds the layout transform when no reference is held, and keeps it.
 */
#include "engine/ui/UIComponent.h"

LayoutTransform& UIComponent::Layout() const {
    if (!_layout) _layout = LayoutTransform::Of(Object());
    return *_layout;
}
