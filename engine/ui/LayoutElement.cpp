/*
 * Holds the sizes an object asks for and marks its layout on each set, even to an equal value.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

void LayoutElement::SetIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    LayoutRebuilder::MarkForRebuild(Object());
}

void LayoutElement::SetMinSize(Vec2 size) {
    _min = size;
    LayoutRebuilder::MarkForRebuild(Object());
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    _preferred = size;
    LayoutRebuilder::MarkForRebuild(Object());
}

void LayoutElement::SetFlexibleSize(Vec2 weights) {
    _flexible = weights;
    LayoutRebuilder::MarkForRebuild(Object());
}

// An element counts only while enabled, so switching it on or off can change the layout as much as
// a new size.
void LayoutElement::OnEnable() { LayoutRebuilder::MarkForRebuild(Object()); }

void LayoutElement::OnDisable() { LayoutRebuilder::MarkForRebuild(Object()); }
