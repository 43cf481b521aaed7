/*
 * AddItem picks a template by the datum's type, copies it under the scroll view's content, places
 * the copy and records it with its datum in `_items`. Removal goes through RemoveRow, which drops
 * the record before it destroys the object. Placeholders are kept outside `_items`, and are hidden
 * and reused rather than destroyed. Copies are made and destroyed through the container when there
 * is one, and directly otherwise.
 */
#include "ui/lists/ScrollListController.h"

#include <cmath>

#include "app/wiring/DependancyContainer.h"
#include "engine/ui/ScrollView.h"

::ScrollView& ScrollListController::ScrollView() const { return *GetComponent<::ScrollView>(); }

SceneObject& ScrollListController::Content() const { return ScrollView().content->Object(); }

void ScrollListController::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    // Null for another kind of container; rows are then made without one.
    _container = dynamic_cast<DependancyContainer*>(&container);
    for (const auto& [type, chosen] : _templatesDict) {
        if (chosen && !chosen->IsTemplate()) chosen->SetActive(false);
    }
    if (defaultTemplate) defaultTemplate->SetActive(false);
    if (placeholderTemplate) placeholderTemplate->SetActive(false);
}

Ref<SceneObject> ScrollListController::ChooseTemplate(std::type_index type, bool (*fits)(const SceneObject&)) {
    if (const auto known = _templatesDict.find(type); known != _templatesDict.end()) return known->second;
    // The default template wins over the list whenever it fits, and the choice holds for later
    // data of this type.
    if (defaultTemplate && fits(*defaultTemplate)) return _templatesDict[type] = defaultTemplate;
    for (const Ref<SceneObject>& candidate : templates) {
        if (candidate && fits(*candidate)) return _templatesDict[type] = candidate;
    }
    // A failure is not remembered, so a template that is added later can still be found.
    return {};
}

SceneObject& ScrollListController::ActiveCopyOf(const SceneObject& original) {
    SceneObject& copy =
        _container ? _container->Instantiate(original, Content(), false) : Instantiate(original, Content());
    copy.SetActive(true);
    return copy;
}

void ScrollListController::Place(SceneObject& row, int index) const {
    // The row is already a child and counts here: as the fourth child, with an index of 9, it goes
    // to place 3.
    row.SetSiblingIndex(Clamp(index, 0, Content().ChildCount() - 1));
}

// A plain int argument picks this overload, even in a list whose data are ints.
void ScrollListController::RemoveItem(int itemIndex) { RemoveRow(Content().Child(itemIndex)); }

void ScrollListController::RemoveRow(const Ref<SceneObject>& row) {
    if (!row) return;
    const Ref<ScrollListItem> item = row->GetComponent<ScrollListItem>();
    // An object without a record here is left alone, so removing the same row twice does nothing
    // the second time.
    if (std::erase_if(*_items, [&](const Entry& entry) { return entry.item == item; }) == 0) return;
    // It stays a child until the end of the frame, and must not shift the places of rows that are added before then.
    row->SetAsLastSibling();
    DestroyTemplateInstance(row);
}

void ScrollListController::DestroyTemplateInstance(const Ref<SceneObject>& instance) {
    _container ? _container->Destroy(instance) : Destroy(instance);
}

void ScrollListController::Clear() {
    // Records whose row was destroyed elsewhere must go first, because the loop below reaches
    // through each item to its object.
    std::erase_if(*_items, [](const Entry& entry) { return !entry.item; });
    while (!_items->empty()) RemoveRow(_items->back().item->Object());
    ClearPlaceholders();
}

void ScrollListController::RefreshItems(const std::vector<Ref<SceneObject>>& sortedItems) {
    int index = 0;
    for (const Ref<SceneObject>& row : sortedItems) row->SetSiblingIndex(index++);
}

void ScrollListController::AddPlaceholders(int count) {
    if (!placeholderTemplate) return;
    // Hidden ones are used up first: with 2 hidden and a count of 5, these 2 come back and 3 new
    // ones are made.
    for (const Ref<SceneObject>& placeholder : _placeholders) {
        if (count <= 0) break;
        if (placeholder->ActiveSelf()) continue;
        placeholder->SetActive(true);
        placeholder->SetAsLastSibling();
        --count;
    }
    for (; count > 0; --count) _placeholders.emplace_back(ActiveCopyOf(*placeholderTemplate));
}

void ScrollListController::ClearPlaceholders() {
    for (const Ref<SceneObject>& placeholder : _placeholders) placeholder->SetActive(false);
}

void ScrollListController::OnDrag(const PointerEvent& event) {
    ::ScrollView& view = ScrollView();
    // A move of (30, 10) counts as sideways; (10, 10) does not, and stays with the scroll view.
    if (!view.Enabled() || std::abs(event.delta.x) <= std::abs(event.delta.y)) return;
    // Ends the drag while the view is still enabled, so that it does not keep one that it will
    // hear no more of.
    view.OnEndDrag(event);
    view.SetEnabled(false);
}
