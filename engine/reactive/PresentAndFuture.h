/// The stream of a collection's items: those it holds when someone subscribes, then each that is added.
#pragma once

#include <vector>

#include "engine/reactive/Observable.h"

/// `present` gives a copy, so a subscriber may change the collection. What it adds meanwhile reaches it too.
template <class T>
Observable<T> PresentAndFuture(std::function<std::vector<T>()> present, const Observable<T>& added) {
    return Observable<T>(detail::MakeSource([present, added](const std::shared_ptr<detail::Sink>& out) {
        const std::vector<T> items = present();
        out->Hold(added.Subscribe([out](const T& item) { out->Emit(&item); }, [out] { out->Complete(); }));
        for (const T& item : items) out->Emit(&item);
    }));
}
