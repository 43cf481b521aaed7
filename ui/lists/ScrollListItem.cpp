/*
 * Hides a row through its visual part and its layout element; the row's own object stays active,
 * and so do its components.
 */
#include "ui/lists/ScrollListItem.h"

#include "engine/ui/LayoutElement.h"

Ref<LayoutElement> ScrollListItem::Layout() const { return GetComponent<LayoutElement>(); }

void ScrollListItem::SetActiveView(bool active) {
    if (view) view->SetActive(active);
}

void ScrollListItem::SetActive(bool active) {
    SetActiveView(active);
    if (const Ref<LayoutElement> element = Layout()) element->SetIgnoreLayout(!active);
}
