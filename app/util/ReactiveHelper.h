/// Copies a record's list into the observable collection that mirrors it.
#pragma once

#include <optional>

namespace Algorithms::ReactiveHelper {

/// Observers see one clearing, then one addition for each item.
template <class Collection, class List>
void SyncCollection(Collection& dest, const List& source) {
    dest.Clear();
    for (const auto& item : source) dest.Add(item);
}

template <class Collection, class List>
void SyncCollection(Collection& dest, const std::optional<List>& source) {
    if (source) {
        SyncCollection(dest, *source);
    } else {
        dest.Clear();
    }
}

}  // namespace Algorithms::ReactiveHelper
