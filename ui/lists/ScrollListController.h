/// Keeps one row for each datum in the scroll view on its object, with filler rows after them if asked.
#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "app/wiring/Dependency.h"
#include "ui/lists/ScrollListItem.h"

class DependancyContainer;
class ScrollView;
struct PointerEvent;

/// Data are told apart by type and ==, so shared records go by identity. A row's template carries a ScrollListItem and
/// an IScrollListItem of the datum's type.
class ScrollListController : public Component, public IDependency {
public:
    Ref<SceneObject> defaultTemplate;
    Ref<SceneObject> placeholderTemplate;     ///< May be none.
    std::vector<Ref<SceneObject>> templates;  ///< For what the default one does not take, in order of priority.

    ::ScrollView& ScrollView() const;

    /// `index` is the row's place among the content's children. Add each datum once.
    template <class T>
    SceneObject& AddItem(const T& data, int index) {
        SceneObject& row = CreateTemplateInstance<T>();
        Place(row, index);
        const Ref<ScrollListItem> item = row.GetComponent<ScrollListItem>();
        item->Init(data);
        _items->push_back({data, item});
        return row;
    }
    template <class T>
    SceneObject& AddItem(const T& data) {
        return AddItem(data, RowCount());
    }
    template <class Collection>
    std::vector<Ref<SceneObject>> AddItems(const Collection& collection, int startIndex) {
        std::vector<Ref<SceneObject>> rows;
        for (const auto& data : collection) rows.emplace_back(AddItem(data, startIndex++));
        return rows;
    }
    template <class Collection>
    std::vector<Ref<SceneObject>> AddItems(const Collection& collection) {
        return AddItems(collection, RowCount());
    }

    /// None when the datum has no row.
    template <class T>
    Ref<SceneObject> GetItem(const T& data) const {
        for (const Entry& entry : *_items) {
            const T* shown = std::any_cast<T>(&entry.data);
            if (shown && *shown == data && entry.item) return entry.item->Object();
        }
        return {};
    }
    template <class T>
    void RemoveItem(const T& data) {
        RemoveRow(GetItem(data));
    }
    /// By its place among the content's children.
    void RemoveItem(int itemIndex);
    /// Removes the rows and hides the placeholders.
    void Clear();
    /// Puts the rows into this order.
    void RefreshItems(const std::vector<Ref<SceneObject>>& sortedItems);

    /// Shows `count` more at the end.
    void AddPlaceholders(int count);
    void ClearPlaceholders();

    /// None when no template takes a T. The choice is remembered.
    template <class T>
    Ref<SceneObject> GetTemplate() {
        return ChooseTemplate(typeid(T), [](const SceneObject& candidate) {
            return static_cast<bool>(candidate.GetComponent<IScrollListItem<T>>());
        });
    }
    template <class T>
    SceneObject& CreateTemplateInstance() {
        return ActiveCopyOf(*GetTemplate<T>());
    }
    void DestroyTemplateInstance(const Ref<SceneObject>& instance);

    /// For a scene to bind to a drag event: a sideways drag switches the scroll view off, until its owner enables it.
    void OnDrag(const PointerEvent& event);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    struct Entry {
        std::any data;
        Ref<ScrollListItem> item;
    };

    int RowCount() const { return static_cast<int>(_items->size()); }
    SceneObject& Content() const;
    Ref<SceneObject> ChooseTemplate(std::type_index type, bool (*fits)(const SceneObject&));
    SceneObject& ActiveCopyOf(const SceneObject& original);
    void Place(SceneObject& row, int index) const;
    void RemoveRow(const Ref<SceneObject>& row);

    std::map<std::type_index, Ref<SceneObject>> _templatesDict;
    Ref<DependancyContainer> _container;
    std::vector<Ref<SceneObject>> _placeholders;
    Transient<std::vector<Entry>> _items;
};
