/*
 * Appends ten items and loads one a second in index order. Each item reports its first loaded
 * state, and when the reports equal the items, a log line gives the result.
 */
#include "app/wiring/WhenAllChecker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/time/Timers.h"

namespace {

constexpr int ItemCount = 10;

bool IsLoaded(CheckState state) { return state == CheckState::Loaded; }

}  // namespace

void WhenAllChecker::OnStart() {
    // Sized before the subscriptions are made, since growing the vector later could move the
    // watched properties.
    itemsToCheck.resize(itemsToCheck.size() + ItemCount);
    for (const CheckItem& item : itemsToCheck) {
        item.state.First(IsLoaded).Subscribe([this] { OnItemLoaded(); }).AddTo(*this);
    }
    Every(1).Take(ItemCount).Subscribe([this] { LoadNextItem(); }).AddTo(*this);
}

void WhenAllChecker::OnItemLoaded() {
    if (++_itemsReported < itemsToCheck.size()) return;
    const bool allLoaded = std::ranges::all_of(itemsToCheck, [](const auto& it) { return IsLoaded(it.state.Value()); });
    Log::Info("WhenAllChecker - states all loaded: {0}", Strings::ToText(allLoaded));
}

void WhenAllChecker::LoadNextItem() {
    Log::Info("WhenAllChecker - Setting index: {0}", _nextIndex);
    itemsToCheck[_nextIndex++].state.Set(CheckState::Loaded);
}
