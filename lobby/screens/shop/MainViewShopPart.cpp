/*
 * Holds back the page's disabling until its layout is resolved, so that a page out of view is
 * still laid out first, and calls the layout stale when content has changed since the freeze.
 */
#include "lobby/screens/shop/MainViewShopPart.h"

#include "engine/time/Timers.h"
#include "lobby/controllers/StoreController.h"

void MainViewShopPart::SetMainView(MainUIView& view) {
    MainUIViewPart::SetMainView(view);
    OnDisabled();
}

void MainViewShopPart::OnDisabled() {
    _enabledDisposable.Dispose();
    if (_layoutsResolved) return MainUIViewPart::OnDisabled();
    // Waits for the first frame with a resolved layout. OnAppeared drops this wait, or the page
    // would be disabled while it is on show.
    _enabledDisposable =
        EveryFrame().First([this] { return _layoutsResolved; }).Subscribe([this] { MainUIViewPart::OnDisabled(); });
}

void MainViewShopPart::OnAppeared() {
    MainUIViewPart::OnAppeared();
    _enabledDisposable.Dispose();
}

void MainViewShopPart::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MainUIViewPart::DependencyInitialize(container, lifetime);
    const auto store = container.GetService<Lobby::Controller::StoreController>();
    if (!store) return;
    store->StoreReady().Filter([](bool ready) { return ready; }).Subscribe([this] { Freeze(); }).AddTo(*this);
}

bool MainViewShopPart::IsLayoutStale() const {
    return MainUIViewPart::IsLayoutStale() || HasContentChangedSinceFreeze();
}
