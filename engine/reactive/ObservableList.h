/// A list that reports each change after making it. Loop over Snapshot() where the loop may change the list.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/reactive/Subject.h"

template <class T>
class ObservableList {
public:
    struct Change {
        int index;
        T value;
    };

    const Observable<Change>& Added() const { return _added; }
    const Observable<Change>& Removed() const { return _removed; }
    /// Carries the new value.
    const Observable<Change>& Replaced() const { return _replaced; }
    /// Clear reports here, and not item by item.
    const Observable<>& Cleared() const { return _cleared; }
    const Observable<int>& CountChanged() const { return _countChanged; }

    // Reports the old count as the index: the first item added comes with 0.
    void Add(T value) { Insert(Count(), std::move(value)); }
    void Insert(int index, T value) {
        _items.insert(_items.begin() + std::clamp(index, 0, Count()), value);
        _added.Emit({index, std::move(value)});
        _countChanged.Emit(Count());
    }
    void Set(int index, T value) {
        // An index out of range, negative ones included, throws before anything changes or is
        // reported. An equal value is still reported as replaced.
        _items.at(index) = value;
        _replaced.Emit({index, std::move(value)});
    }
    void RemoveAt(int index) {
        // Moved out first, so that subscribers can be given the value when the list no longer
        // holds it. A bad index throws here, with the list unchanged.
        T value = std::move(_items.at(index));
        _items.erase(_items.begin() + index);
        _removed.Emit({index, std::move(value)});
        _countChanged.Emit(Count());
    }
    bool Remove(const T& value) {
        // Removes only the first of several equal items.
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Clear() {
        // The list is emptied before anyone is told, so subscribers to Cleared find it empty.
        const bool hadItems = !std::exchange(_items, {}).empty();
        _cleared.Emit();
        // Clearing an empty list reports Cleared but no change of count. The count is read only
        // now, so it includes items that a subscriber to Cleared has added.
        if (hadItems) _countChanged.Emit(Count());
    }
    /// The list can still be used, but nobody is notified again.
    void Dispose() {
        for (const auto* changes : {&_added, &_removed, &_replaced}) changes->Complete();
        _cleared.Complete();
        _countChanged.Complete();
    }

    int Count() const { return static_cast<int>(_items.size()); }
    /// -1 when absent.
    int IndexOf(const T& value) const {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    // Checked: a bad index throws std::out_of_range.
    const T& operator[](int index) const { return _items.at(index); }
    std::vector<T> Snapshot() const { return _items; }

    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T> _items;
    Subject<Change> _added, _removed, _replaced;
    Subject<> _cleared;
    Subject<int> _countChanged;
};
