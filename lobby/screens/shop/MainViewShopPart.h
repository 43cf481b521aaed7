/// The Shop page. Its layout freezes once the store is ready, and runs again whenever cards come or go.
#pragma once

#include "lobby/screens/main/MainUIViewPart.h"

class MainViewShopPart : public MainUIViewPart {
public:
    void SetMainView(MainUIView& view) override;
    void OnDisabled() override;
    void OnAppeared() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    bool IsLayoutStale() const override;

private:
    Subscription _enabledDisposable;
};
