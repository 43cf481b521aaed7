/*
 * Sets the object's size along one axis to the smallest or preferred size that LayoutRebuilder
 * reports, leaving an unconstrained axis alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"

void ContentSizeFitter::SetLayout(LayoutAxis axis) {
    const Fit fit = axis == Horizontal ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained) return;
    const LayoutWish wish = LayoutRebuilder::WishOf(Object(), axis);
    Layout().SetSizeAlong(axis, fit == Fit::MinSize ? wish.min : wish.preferred);
}
