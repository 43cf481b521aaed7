/// A map in the order of insertion that reports each change after making it.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reactive/Subject.h"

template <class Key, class Value>
class ObservableDictionary {
public:
    struct Change {
        Key key;
        Value value;
    };

    const Observable<Change>& Added() const { return _added; }
    const Observable<Change>& Removed() const { return _removed; }
    /// Carries the new value.
    const Observable<Change>& Replaced() const { return _replaced; }
    const Observable<>& Cleared() const { return _cleared; }

    /// Adds or replaces.
    void Set(Key key, Value value) {
        const Subject<Change>& changes = Contains(key) ? _replaced : _added;
        _entries[key] = value;
        changes.Emit({std::move(key), std::move(value)});
    }
    bool Remove(Key key) {
        if (!Contains(key)) return false;
        Value value = At(key);
        _entries.Remove(key);
        _removed.Emit({std::move(key), std::move(value)});
        return true;
    }
    void Clear() {
        _entries.Clear();
        _cleared.Emit();
    }
    /// The map can still be used, but nobody is notified again.
    void Dispose() {
        for (const auto* changes : {&_added, &_removed, &_replaced}) changes->Complete();
        _cleared.Complete();
    }

    /// Null when absent.
    const Value* Find(const Key& key) const { return _entries.Find(key); }
    const Value& At(const Key& key) const { return _entries.At(key); }
    bool Contains(const Key& key) const { return _entries.Contains(key); }
    OrderedMap<Key, Value> Snapshot() const { return _entries; }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    OrderedMap<Key, Value> _entries;
    Subject<Change> _added, _removed, _replaced;
    Subject<> _cleared;
};
