/*
 * OnFrame compares the size the content would like with the room left in the parent, and calls
 * SetScrollState only when the answer changes. From then on the preferred sizes reported to the
 * parent's layout switch between the content's own and the fixed scroll sizes. SwitchScrolling
 * does the part that other containers share.
 */
#include "ui/lists/ScrollLayoutElement.h"

#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"

void SwitchScrolling(ScrollView& view, bool enabled) {
    for (const Ref<Clipper>& mask : view.Viewport().Object().GetComponents<Clipper>()) mask->SetEnabled(enabled);
    if (view.verticalScrollbar) view.verticalScrollbar->Object().SetActive(enabled);
    view.SetEnabled(enabled);
    // A disabled view reports no more, and rows that are switched off out of sight must hear of its last move.
    if (!enabled) view.onValueChanged.Invoke(view.NormalizedPosition());
}

float ScrollLayoutElement::PreferredValue() const {
    // Asks the base class on purpose: the overrides below return the scroll size while scrolling,
    // and the overflow test would then judge that instead of the content.
    return isVertical ? LayoutElement::PreferredHeight() : LayoutElement::PreferredWidth();
}

float ScrollLayoutElement::PreferredWidth() const {
    return _isScrollEnabled ? scrollPreferredWidth : LayoutElement::PreferredWidth();
}

float ScrollLayoutElement::PreferredHeight() const {
    return _isScrollEnabled ? scrollPreferredHeight : LayoutElement::PreferredHeight();
}

void ScrollLayoutElement::OnEnable() {
    LayoutElement::OnEnable();
    _isScrollEnabled = false;
}

void ScrollLayoutElement::OnFrame() {
    // In a parent of 600, an element at -50 has 550 left, so a preferred size of 560 scrolls and
    // one of 550 does not.
    const bool overflows = PreferredValue() > ParentSize() - std::abs(CurrentPosition());
    if (overflows != _isScrollEnabled) SetScrollState(overflows);
}

void ScrollLayoutElement::SetScrollState(bool enabled) {
    _isScrollEnabled = enabled;
    ScrollView& view = *GetComponent<ScrollView>();
    // The start is 1 on the vertical axis, which counts from the bottom, and 0 on the horizontal
    // one.
    if (!enabled) view.SetNormalizedPosition(OwnAxis(), isVertical ? 1 : 0);
    if (view.horizontalScrollbar) view.horizontalScrollbar->Object().SetActive(enabled);
    SwitchScrolling(view, enabled);
    // The preferred size has just changed with the flag, so the parent must lay out its children
    // again.
    LayoutRebuilder::MarkForRebuild(*Object().Parent());
}
